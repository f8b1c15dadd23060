#pragma once
// Opened fonts by file and pixel size. The default face is Inter; Chinese and any other character the
// face lacks falls back, glyph by glyph, to WenQuanYi Micro Hei.
#include <map>
#include <string>
#include <utility>

namespace engine {

class FontCache {
  public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/opentype/inter/Inter-Bold.otf";
    static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Names a label may give instead of a file.
    static constexpr const char* kBoldName = "bold";

    static FontCache* getInstance();
    // A TTF_Font* for a font name ("" for the default, "bold", an absolute path or a resource name);
    // null when the file cannot be opened, which is logged once per file with its path.
    void* getFont(const std::string& name, int pixelSize);
    void* getFallbackFont(int pixelSize);
    // The path a font name resolves to.
    static std::string resolve(const std::string& name);
    void clear();

  private:
    FontCache() = default;
    std::map<std::pair<std::string, int>, void*> fonts;
    std::map<std::string, bool> reportedMissing;
};

}  // namespace engine
