/*
 * Renders lines of text with SDL_ttf and keeps them as textures. line() checks the texture cache,
 * then asks font() for an open font of the right point size and draws the text in white, with a
 * second, wider picture for the outline. Fonts are cached apart from textures, by point size,
 * weight and outline width.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FontFiles.h"

namespace eng {
namespace {

constexpr size_t kMaxOpenFonts = 48;  // plain and outlined

SDL_Texture* upload(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer)
    : renderer_(renderer), regularPath_(FontFiles::quicksand(false)), boldPath_(FontFiles::quicksand(true)) {
    if (regularPath_.empty()) {
        log::warning("Quicksand font not found: text is not drawn");
        return;
    }
    // Measures line height per point: a line skip of 125 at 100 points gives 1.25. The floor keeps
    // the division in font() sound, and if the probe does not open, the default stays.
    if (TTF_Font* probe = TTF_OpenFont(regularPath_.c_str(), 100)) {
        heightPerPoint_ = std::max(0.5f, TTF_FontLineSkip(probe) / 100.f);
        TTF_CloseFont(probe);
    }
}

TextPainter::~TextPainter() {
    cache_.clear();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// The 0.01 slack keeps float noise from adding a pixel: 20.005 gives 20. Above 32 the size rounds
// up to a multiple of the step: 100 has step 6 and gives 102.
int TextPainter::ladder(float pixels) {
    int p = static_cast<int>(std::ceil(pixels - 0.01f));
    if (p < 4) return 4;
    if (p <= 32) return p;
    // Steps of about 6 % above that: tweened sizes share textures, drawn a touch smaller.
    int step = std::max(2, p / 16);
    return (p + step - 1) / step * step;
}

TTF_Font* TextPainter::font(int pixels, bool bold, int outline) {
    // A 40 px line at 1.25 px per point needs 32 points.
    int points = std::max(1, static_cast<int>(std::lround(pixels / heightPerPoint_)));
    auto key = std::make_tuple(points, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // At the limit every font is closed, so a font pointer obtained before this call may no longer
    // be valid.
    if (fonts_.size() >= kMaxOpenFonts) {
        cache_.clear();  // textures do not refer to fonts, but a font flood means sizes churn anyway
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), points);
    if (!f) {
        log::warning(std::string("font did not open: ") + TTF_GetError());
    } else {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // An outline font of its own: switching one font's outline on and off empties its glyph cache.
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    // A null is stored as well, so a font that fails to open is not tried and logged again on each
    // call.
    return fonts_[key] = f;
}

const CachedTexture* TextPainter::line(const std::string& text, int pixels, bool bold, bool outline) {
    if (!ready() || text.empty()) return nullptr;
    // The separator keeps text and size apart: without it "Lv 1" at 24 and "Lv 12" at 4 would
    // share a key.
    std::string key = text + '\x1f' + std::to_string(pixels) + (bold ? 'b' : 'r') + (outline ? 'o' : '-');
    if (const CachedTexture* hit = cache_.find(key)) return hit;
    TTF_Font* f = font(pixels, bold, 0);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    CachedTexture made;
    // The plain text is rendered before the outline font is requested, because that request may
    // close f.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), white);
    if (!s) return nullptr;
    made.width = s->w;
    made.height = s->h;
    made.texture = upload(renderer_, s);
    SDL_FreeSurface(s);
    if (outline) {
        // About 7 % of the line height, at least one pixel: 40 px gives 3, 10 px gives 1.
        int px = std::max(1, static_cast<int>(std::lround(pixels * 0.07f)));
        if (TTF_Font* of = font(pixels, bold, px))
            if (SDL_Surface* o = TTF_RenderUTF8_Blended(of, text.c_str(), white)) {
                made.extra = upload(renderer_, o);
                made.extraWidth = o->w;
                made.extraHeight = o->h;
                made.extraOffset = px;
                SDL_FreeSurface(o);
            }
    }
    // Only the plain picture is required; a line whose outline failed is still cached and returned
    // without it.
    if (!made.texture) return nullptr;
    return &cache_.insert(key, made);
}

}  // namespace eng
