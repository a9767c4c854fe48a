/*
 * Turns a shape style and a pixel size into textures ready to copy. get() builds a key from
 * rounded lengths and answers from the cache when it can; otherwise it rasterises on the CPU,
 * uploads base and gloss, and measures their boxes before storing the entry. plain() and solid()
 * pick out styles that can be drawn without one.
 */
#include "engine/render/ShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/ShapeRaster.h"

namespace eng {
namespace {

SDL_Texture* upload(SDL_Renderer* r, const PixelImage& img) {
    if (img.empty()) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) return nullptr;
    // The pitch is in bytes: rows are packed, four bytes a pixel.
    SDL_UpdateTexture(t, nullptr, img.argb.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

int q(float v) {
    return static_cast<int>(std::lround(v));
}

SDL_Rect rect(const PixelBox& b) {
    return {b.x, b.y, b.w, b.h};
}

}  // namespace

bool ShapeTextures::plain(const ShapeStyle& s) {
    return s.kind == ShapeKind::Rect && s.outline <= 0 && s.gloss <= 0 && s.bevel <= 0 && s.feather <= 0;
}

// A radius of 0.01 at 40 pixels per unit is 0.4 px and counts as square. Sizes past kMaxSide are
// refused because get() would clamp them.
bool ShapeTextures::solid(const ShapeStyle& s, int width, int height, float ppu) {
    bool square = s.kind == ShapeKind::Rect || (s.kind == ShapeKind::Rounded && s.cornerRadius * ppu < 0.5f);
    return square && s.outline <= 0 && s.gloss <= 0 && s.bevel <= 0 && s.feather <= 0 && width >= 1 &&
           height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

const CachedTexture* ShapeTextures::get(const ShapeStyle& s, int width, int height, float ppu) {
    // Clamped before the key is built, so widths of 3000 and 2048 share one entry.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // Lengths enter the key in pixels: the same panel at another zoom is another texture.
    std::string key = std::to_string(static_cast<int>(s.kind)) + ':' + std::to_string(width) + 'x' +
                      std::to_string(height) + ':' + std::to_string(q(s.cornerRadius * ppu)) + ':' +
                      std::to_string(q(s.outline * ppu * 4)) + ':' + std::to_string(q(s.ringWidth * 100)) +
                      ':' + std::to_string(q(s.gloss * 100)) + ':' + std::to_string(q(s.bevel * ppu)) + ':' +
                      std::to_string(q(s.feather * 100));
    if (const CachedTexture* hit = cache_.find(key)) return hit;
    ShapePixels px = ShapeRaster::rasterize(s, width, height, ppu);
    CachedTexture made;
    made.texture = upload(renderer_, px.base);
    made.width = width;
    made.height = height;
    made.extra = upload(renderer_, px.gloss);
    made.extraWidth = width;
    made.extraHeight = height;
    made.opaque = rect(ShapeRaster::opaqueBox(px.base));
    made.visible = rect(ShapeRaster::visibleBox(px.base));
    // Without gloss the extra texture stays null and this box stays zero.
    if (!px.gloss.empty()) made.extraVisible = rect(ShapeRaster::visibleBox(px.gloss));
    if (!made.texture) return nullptr;
    return &cache_.insert(key, made);
}

}  // namespace eng
