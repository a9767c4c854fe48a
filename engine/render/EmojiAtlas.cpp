/*
 * Renders emoji on demand and packs them into fixed-size slots on shared texture pages. glyph()
 * looks in the cache first; on a miss it rasterizes the text, and place() fits the result into a
 * cell, claims the next slot and uploads the cell with three successive halvings. Slots are handed
 * out in order and never freed, so pages only grow in number. Drawing code then picks one of the
 * four sizes through levelFor().
 */
#include "engine/render/EmojiAtlas.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kSlotW = EmojiAtlas::kCellW + 2;
// A slot holds the full cell, a half-height strip under it for the smaller copies, and a one-texel
// border: 138 by 194. A 2048 page therefore fits 14 across and 10 down, 140 slots.
constexpr int kSlotH = EmojiAtlas::kCellH + EmojiAtlas::kCellH / 2 + 2;
constexpr int kSlotsPerRow = EmojiAtlas::kPageSize / kSlotW;
constexpr int kSlotsPerPage = kSlotsPerRow * (EmojiAtlas::kPageSize / kSlotH);

struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
};

// Straight-alpha ARGB averaged in premultiplied form, so edges do not darken.
uint32_t average(const uint32_t* px, int n) {
    uint32_t a = 0, r = 0, g = 0, b = 0;
    for (int i = 0; i < n; ++i) {
        uint32_t p = px[i], pa = p >> 24;
        a += pa;
        r += ((p >> 16) & 255) * pa;
        g += ((p >> 8) & 255) * pa;
        b += (p & 255) * pa;
    }
    // Avoids dividing by zero when every pixel is transparent. Otherwise colour is weighted by
    // alpha: one opaque red pixel among three clear ones gives alpha 63 but still red 255.
    if (a == 0) return 0;
    return ((a / n) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
}

Pixels half(const Pixels& src) {
    Pixels out{std::max(1, src.w / 2), std::max(1, src.h / 2), {}};
    out.argb.resize(static_cast<size_t>(out.w) * out.h);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            // The clamps matter when a side is already 1 pixel: the second sample then repeats the
            // first instead of reading past the image.
            int x0 = std::min(2 * x, src.w - 1), x1 = std::min(2 * x + 1, src.w - 1);
            int y0 = std::min(2 * y, src.h - 1), y1 = std::min(2 * y + 1, src.h - 1);
            uint32_t quad[4] = {src.argb[y0 * src.w + x0], src.argb[y0 * src.w + x1],
                                src.argb[y1 * src.w + x0], src.argb[y1 * src.w + x1]};
            out.argb[static_cast<size_t>(y) * out.w + x] = average(quad, 4);
        }
    return out;
}

// The glyph's pixels centred in a full cell, shrunk (box filter) if it is larger than one. Each box
// is summed in place, as average() would sum it, without gathering its pixels first.
Pixels toCell(SDL_Surface* s) {
    Pixels cell{EmojiAtlas::kCellW, EmojiAtlas::kCellH, {}};
    cell.argb.assign(static_cast<size_t>(cell.w) * cell.h, 0);
    // Capped at 1, so small glyphs are centred but not enlarged. A 272 by 128 surface gives 0.5,
    // becoming 136 by 64 with 32 clear rows above and below.
    float k = std::min({1.f, static_cast<float>(cell.w) / s->w, static_cast<float>(cell.h) / s->h});
    int w = std::max(1, static_cast<int>(s->w * k)), h = std::max(1, static_cast<int>(s->h * k));
    int ox = (cell.w - w) / 2, oy = (cell.h - h) / 2;
    auto* rows = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx0 = static_cast<int>(x / k), sy0 = static_cast<int>(y / k);
            // At least one source pixel wide and high, even where rounding would make the box
            // empty. At k = 0.5, column 3 reads source columns 6 and 7.
            int sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) / k)),
                sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) / k));
            uint32_t n = 0, a = 0, r = 0, g = 0, b = 0;
            for (int sy = sy0; sy < std::min(sy1, s->h); ++sy)
                for (int sx = sx0; sx < std::min(sx1, s->w); ++sx) {
                    // Rows are stepped by pitch, in bytes, because SDL may pad them. Reading
                    // 32-bit ARGB here relies on glyph() having converted the surface.
                    uint32_t p = reinterpret_cast<const uint32_t*>(rows + sy * s->pitch)[sx], pa = p >> 24;
                    ++n;
                    a += pa;
                    r += ((p >> 16) & 255) * pa;
                    g += ((p >> 8) & 255) * pa;
                    b += (p & 255) * pa;
                }
            cell.argb[static_cast<size_t>(y + oy) * cell.w + x + ox] =
                a == 0 ? 0 : ((a / n) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
        }
    return cell;
}

}  // namespace

const SDL_Rect& AtlasGlyph::levelFor(float pixels) const {
    // Tries the smallest copy first and accepts one up to 5% too short: 67 pixels uses the 64-high
    // copy (the limit is 63.65), 68 uses the full 128. Larger requests also get the full size.
    for (int i = 3; i > 0; --i)
        if (levels[i].h >= pixels * 0.95f) return levels[i];
    return levels[0];
}

EmojiAtlas::EmojiAtlas(SDL_Renderer* renderer, const std::string& fontPath) : renderer_(renderer) {
    if (fontPath.empty()) {
        log::warning("emoji font not found: sprites draw as placeholders");
        return;
    }
    font_ = TTF_OpenFont(fontPath.c_str(), 109);
    if (!font_) log::warning(std::string("emoji font did not open: ") + TTF_GetError());
}

EmojiAtlas::~EmojiAtlas() {
    // The renderer must still be alive here, since destroying an SDL renderer frees its textures
    // as well.
    for (SDL_Texture* t : pages_) SDL_DestroyTexture(t);
    if (font_) TTF_CloseFont(font_);
}

const AtlasGlyph* EmojiAtlas::glyph(const std::string& utf8) {
    // A cached null counts as a hit, so a glyph that failed is neither tried nor logged again.
    if (auto it = glyphs_.find(utf8); it != glyphs_.end()) return it->second.get();
    std::unique_ptr<AtlasGlyph> made;
    if (font_ && !utf8.empty()) {
        SDL_Surface* raw = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        made = std::make_unique<AtlasGlyph>();
        if (!s || !place(s, *made)) {
            log::warning("emoji glyph could not be drawn: " + utf8);
            made.reset();
        }
        if (s) SDL_FreeSurface(s);
        if (raw) SDL_FreeSurface(raw);
    }
    // The map holds pointers to glyphs, so one handed out earlier stays valid when the table
    // rehashes.
    return (glyphs_[utf8] = std::move(made)).get();
}

SDL_Texture* EmojiAtlas::newPage() {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       kPageSize, kPageSize);
    if (!t) return nullptr;
    // A new texture's contents are undefined, so the page is cleared to keep borders and unused
    // space transparent.
    std::vector<uint32_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    pages_.push_back(t);
    return t;
}

bool EmojiAtlas::place(SDL_Surface* surface, AtlasGlyph& out) {
    int slot = slotsUsed_ % kSlotsPerPage;
    // Slot 0 means the last page is full or none exists yet. The count goes up only once a page is
    // there, so a failed creation leaves the slot for the next glyph.
    SDL_Texture* page = slot == 0 ? newPage() : pages_.back();
    if (!page) return false;
    ++slotsUsed_;
    int x0 = (slot % kSlotsPerRow) * kSlotW + 1, y0 = (slot / kSlotsPerRow) * kSlotH + 1;
    Pixels level = toCell(surface);
    SDL_Rect at{x0, y0, level.w, level.h};
    for (int i = 0; i < 4; ++i) {
        at.w = level.w;
        at.h = level.h;
        SDL_UpdateTexture(page, &at, level.argb.data(), level.w * 4);
        out.levels[i] = at;
        // The first copy goes under the full cell and the others to its right, at x offsets 0, 68
        // and 102. Their widths, 68 + 34 + 17 = 119, fit in the 136-wide cell. The step must use
        // level.w before it is halved below.
        if (i == 0)
            at = {x0, y0 + kCellH, 0, 0};
        else
            at.x += level.w;
        level = half(level);
    }
    out.page = page;
    return true;
}

}  // namespace eng
