/*
 * Keeps file textures in a list ordered by use and finds them by resolved path plus options.
 * addImage() moves a hit to the front, or loads the file, puts it there and lets evict() trim the
 * other end, so the list order decides which texture goes first. A reference count of 1 means that
 * the list alone holds a texture, which is the test for dropping it as unused.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

std::string resolve(const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    return resourcePath(name).string();
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& name, TextureOptions options) {
    const std::string key = resolve(name);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // Options are part of the match: one file asked for with exact() and with the defaults
        // gives two textures.
        if (it->key == key && it->options == options) {
            entries.splice(entries.begin(), entries, it);
            return entries.front().texture.get();
        }
    }
    std::string error;
    Texture2D* texture = Texture2D::createFromFile(key, options, &error);
    if (!texture) {
        lastError = error;
        logError("{}", error);
        return nullptr;
    }
    entries.push_front({key, options, texture});
    evict();
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name, TextureOptions options) const {
    const std::string key = resolve(name);
    for (const auto& entry : entries)
        if (entry.key == key && entry.options == options) return entry.texture.get();
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    entries.remove_if([&](const Entry& entry) { return entry.texture.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
    const std::string key = resolve(name);
    entries.remove_if([&](const Entry& entry) { return entry.key == key; });
}

void TextureCache::removeUnusedTextures() {
    entries.remove_if([](const Entry& entry) { return entry.texture->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    entries.clear();
}

void TextureCache::setBudget(size_t bytes) {
    budget = bytes;
    evict();
}

size_t TextureCache::getCachedBytes() const {
    size_t total = 0;
    for (const auto& entry : entries) total += entry.texture->getByteSize();
    return total;
}

void TextureCache::evict() {
    size_t total = getCachedBytes();
    for (auto it = entries.end(); total > budget && it != entries.begin();) {
        --it;
        // The newest texture stays even when alone it is over the budget: someone just asked for it.
        if (it == entries.begin()) break;
        if (it->texture->getReferenceCount() == 1) {
            total -= it->texture->getByteSize();
            // erase() returns the entry behind the removed one, so the --it of the next round
            // lands on the one in front. With a budget of 100 and sizes of 60, 50 and 40 from
            // newest to oldest, 40 and then 50 go, and 60 stays.
            it = entries.erase(it);
        }
    }
}

void TextureCache::reloadAllTextures() {
    for (auto& entry : entries) {
        std::string error;
        // One file that fails is logged and the rest are still reloaded.
        if (!entry.texture->reload(&error)) logError("{}", error);
    }
}

void TextureCache::abandonAllTextures() {
    for (auto& entry : entries) entry.texture->abandon();
}

}  // namespace engine
