#pragma once
// Lines of text as textures, in Quicksand (Bold when asked), white so that drawing can tint them.
// Textures are kept by (line, pixel size, weight, outline) in a bounded cache; sizes are rounded to a
// short ladder so that a label growing in a tween reuses a few textures instead of making one a frame.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextureCache.h"

namespace eng {

class TextPainter {
  public:
    static constexpr size_t kCacheSize = 384;
    static constexpr size_t kCacheBytes = size_t{12} << 20;

    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool ready() const { return !regularPath_.empty(); }
    // The nearest size on the ladder at or above pixels (exact below 32 px).
    static int ladder(float pixels);
    // A line drawn with a line height of `pixels` (one of the ladder sizes); the extra texture is its
    // outline when outline is set. Null when the font is missing or the line is empty.
    const CachedTexture* line(const std::string& text, int pixels, bool bold, bool outline);
    size_t cachedTextures() const { return cache_.size(); }
    size_t cachedBytes() const { return cache_.bytes(); }

  private:
    // The font for a line height, weight and outline width in pixels (0: none).
    TTF_Font* font(int pixels, bool bold, int outline);

    SDL_Renderer* renderer_;
    std::string regularPath_, boldPath_;
    float heightPerPoint_ = 1.25f;  // the font's line height per point size
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    TextureCache cache_{kCacheSize, kCacheBytes};
};

}  // namespace eng
