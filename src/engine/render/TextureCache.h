#pragma once
// Textures loaded from files, shared by name. The cache holds one reference to each; eviction drops the
// textures nobody else holds, oldest use first, until the cache is under its byte budget.
#include <cstddef>
#include <list>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/RefPtr.h"

namespace engine {

class TextureCache {
  public:
    static constexpr size_t kDefaultBudgetBytes = 256u * 1024u * 1024u;

    static TextureCache* getInstance();

    // A resource name ("res/Images/x.png") or an absolute path. Null when it cannot be loaded; the
    // failure is logged once per call with the file's name, and kept in getLastError().
    Texture2D* addImage(const std::string& name, TextureOptions options = {});
    Texture2D* getTextureForKey(const std::string& name, TextureOptions options = {}) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops every texture that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Evicts unused textures, least recently used first, until at most budget bytes remain.
    void setBudget(size_t bytes);
    size_t getBudget() const { return budget; }
    size_t getCachedBytes() const;
    int getTextureCount() const { return static_cast<int>(entries.size()); }
    // After a context loss: every cached texture loads its file again.
    void reloadAllTextures();
    void abandonAllTextures();
    const std::string& getLastError() const { return lastError; }

  private:
    struct Entry {
        std::string key;
        TextureOptions options;
        RefPtr<Texture2D> texture;
    };
    void evict();

    std::list<Entry> entries;  // most recently used first
    size_t budget = kDefaultBudgetBytes;
    std::string lastError;
};

}  // namespace engine
