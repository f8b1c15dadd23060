/*
 * Opens fonts on demand and keeps one handle for each path and pixel size. getFont() starts
 * SDL_ttf if needed, resolves the name, then looks in the cache before opening the file. The cache
 * owns the handles, so callers must not use them after clear().
 */
#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/io/Paths.h"

namespace engine {

FontCache* FontCache::getInstance() {
    static FontCache* cache = new FontCache();
    return cache;
}

std::string FontCache::resolve(const std::string& name) {
    if (name.empty()) return kDefaultFont;
    if (name == kBoldName) return kBoldFont;
    if (name.front() == '/') return name;
    return resourcePath(name).string();
}

void* FontCache::getFont(const std::string& name, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logError("cannot start the font renderer: {}", TTF_GetError());
        return nullptr;
    }
    const std::string path = resolve(name);
    auto key = std::make_pair(path, pixelSize);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        // Failures are not cached, so a later request tries again, but a path is logged once
        // whatever sizes are asked for.
        if (!reportedMissing[path]) logError("cannot open font {}: {}", path, TTF_GetError());
        reportedMissing[path] = true;
        return nullptr;
    }
    fonts.emplace(key, font);
    return font;
}

void* FontCache::getFallbackFont(int pixelSize) {
    return getFont(kFallbackFont, pixelSize);
}

void FontCache::clear() {
    for (auto& [key, font] : fonts) TTF_CloseFont(static_cast<TTF_Font*>(font));
    fonts.clear();
}

}  // namespace engine
