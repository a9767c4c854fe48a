#pragma once
// A bounded cache of textures by key, least recently used out first, held to a number of entries and
// to a number of bytes (4 a pixel, both pictures of an entry). It owns its textures: an evicted or
// cleared entry is destroyed, so a caller never keeps a texture past the frame it got it.

#include <SDL.h>

#include <string>

#include "engine/render/LruCache.h"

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
    static constexpr size_t kNoByteLimit = LruCache<CachedTexture>::kNoByteLimit;

    explicit TextureCache(size_t capacity, size_t byteBudget = kNoByteLimit)
        : entries_(capacity, byteBudget, &destroy) {}

    // The entry for key (now the most recent), or null.
    const CachedTexture* find(const std::string& key) { return entries_.find(key); }
    // Stores an entry, taking its textures; the least recently used ones go when over a bound.
    const CachedTexture& insert(const std::string& key, CachedTexture value) {
        size_t bytes = bytesOf(value);
        return entries_.insert(key, value, bytes);
    }
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    size_t capacity() const { return entries_.capacity(); }
    size_t bytes() const { return entries_.bytes(); }
    size_t evictions() const { return entries_.evictions(); }
    static size_t bytesOf(const CachedTexture& t);

  private:
    static void destroy(CachedTexture& t);

    LruCache<CachedTexture> entries_;
};

}  // namespace eng
