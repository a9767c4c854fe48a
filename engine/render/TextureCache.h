#pragma once
// A bounded cache of textures by key, least recently used out first. It owns its textures: an
// evicted or cleared entry is destroyed, so a caller never keeps a texture past the frame it got it.

#include <SDL.h>

#include <list>
#include <string>
#include <unordered_map>

namespace eng {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    SDL_Texture* extra = nullptr;  // a second picture of the same key (gloss, text outline)
    int extraWidth = 0, extraHeight = 0;
    int extraOffset = 0;  // pixels the extra picture sticks out on each side
    // Where the picture is plain opaque white and where anything shows at all (see TextureRegion).
    SDL_Rect opaque{}, visible{}, extraVisible{};
};

class TextureCache {
public:
    explicit TextureCache(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry for key (now the most recent), or null.
    const CachedTexture* find(const std::string& key);
    // Stores an entry, taking its textures; the least recently used one goes when full.
    const CachedTexture& insert(const std::string& key, CachedTexture value);
    void clear();
    size_t size() const { return index_.size(); }
    size_t capacity() const { return capacity_; }
    size_t evictions() const { return evictions_; }

private:
    using Entry = std::pair<std::string, CachedTexture>;
    static void destroy(CachedTexture& t);

    size_t capacity_;
    size_t evictions_ = 0;
    std::list<Entry> order_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace eng
