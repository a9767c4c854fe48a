#pragma once
// Textures of shapes at the pixel size they are drawn, made by ShapeRaster and kept in a bounded
// cache, so a panel costs its rasterisation once and a plain copy every later frame.

#include <SDL.h>

#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"

namespace eng {

class ShapeTextures {
  public:
    static constexpr size_t kCacheSize = 512;
    // Bytes of pixels the cache may hold: a few screens' worth of panels at 2400 x 1080.
    static constexpr size_t kCacheBytes = size_t{24} << 20;
    static constexpr int kMaxSide = 2048;

    explicit ShapeTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The shape drawn at width x height pixels; the extra texture is its gloss. Null if it fails.
    const CachedTexture* get(const ShapeStyle& style, int width, int height, float pixelsPerUnit);
    // Whether the style needs a texture at all: a plain rectangle is drawn as coloured triangles.
    static bool plain(const ShapeStyle& style);
    // Whether the style drawn at this scale is a rectangle of plain white all the same (a panel whose
    // corners round by less than half a pixel), so that filling its pixels draws it exactly.
    static bool solid(const ShapeStyle& style, int width, int height, float pixelsPerUnit);
    size_t cachedTextures() const { return cache_.size(); }
    size_t cachedBytes() const { return cache_.bytes(); }

  private:
    SDL_Renderer* renderer_;
    TextureCache cache_{kCacheSize, kCacheBytes};
};

}  // namespace eng
