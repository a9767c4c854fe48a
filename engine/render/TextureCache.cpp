/*
 * Weighs cache entries for the byte budget and destroys their textures.
 */
#include "engine/render/TextureCache.h"

namespace eng {

size_t TextureCache::bytesOf(const CachedTexture& t) {
    size_t bytes = 0;
    if (t.texture) bytes += static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
    if (t.extra) bytes += static_cast<size_t>(t.extraWidth) * static_cast<size_t>(t.extraHeight) * 4;
    return bytes;
}

// Passed to the LRU cache as its disposal function; the reset leaves no dangling pointers in the
// entry.
void TextureCache::destroy(CachedTexture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.extra) SDL_DestroyTexture(t.extra);
    t = {};
}

}  // namespace eng
