/*
 * Draws triangles of a local rect through an SDL renderer by the cheapest route that fits. draw
 * skips what lies outside the clip, counts the call and tries copyRect; turned or non-rectangular
 * shapes go on to SDL_RenderGeometry. Copies at equal size may be split by copySliced into a fill
 * of the opaque part and copies of the rest, and drawSliced builds one picture from many such
 * pieces. Solid areas end in fill, which blends into the surface's memory itself when it can and
 * otherwise leaves the work to SDL.
 */
#include "engine/render/GeometryPainter.h"

#include <algorithm>
#include <cstdint>

namespace eng {
namespace {

// Clamping comes first so the cast cannot wrap, and the added half rounds to nearest: 0.5 gives
// 127.5 + 0.5 = 128, while 1 gives 255.5, cut to 255.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f);
}

// Two triangles that make one axis-aligned rectangle of the unit square: its u and v ranges.
bool asRect(const std::vector<UV>& t, float& u0, float& v0, float& u1, float& v1) {
    if (t.size() != 6) return false;
    u0 = u1 = t[0].u;
    v0 = v1 = t[0].v;
    for (const UV& p : t) {
        u0 = std::min(u0, p.u), u1 = std::max(u1, p.u);
        v0 = std::min(v0, p.v), v1 = std::max(v1, p.v);
    }
    // The comparison is exact: one point off the corners of the bounding box, such as (1, 0.8)
    // where v runs from 0.5 to 1, means the shape is no rectangle and needs the general path.
    for (const UV& p : t)
        if ((p.u != u0 && p.u != u1) || (p.v != v0 && p.v != v1)) return false;
    return true;
}

}  // namespace

bool GeometryPainter::copyRect(const TextureRegion& region, const std::vector<UV>& tris,
                               const LocalRect& rect, const Affine2& m, SDL_Color c) {
    float u0, v0, u1, v1;
    if (m.b != 0 || m.c != 0 || !asRect(tris, u0, v0, u1, v1)) return false;
    Vec2 a = m.apply({rect.x0 + u0 * rect.width(), rect.y0 + v0 * rect.height()});
    Vec2 b = m.apply({rect.x0 + u1 * rect.width(), rect.y0 + v1 * rect.height()});
    // The transform may reverse an axis, so the mapped corners are put in order before rounding.
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    // Whole pixels: the software renderer then copies without resampling.
    SDL_Rect dst{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    // The size is the difference of the rounded edges, not a rounded size, so rects that share an
    // edge meet without gap or overlap. Edges at 10.4 and 20.6 become 10 and 21, width 11, though
    // the exact width is 10.2.
    dst.w = static_cast<int>(std::lround(x1)) - dst.x;
    dst.h = static_cast<int>(std::lround(y1)) - dst.y;
    // True means handled, even with nothing to show; false would send the shape on to the triangle
    // path.
    if (dst.w <= 0 || dst.h <= 0) return true;
    if (!region.texture && region.source.w <= 0) {
        fill(dst, c);
        return true;
    }
    const SDL_Rect& s = region.source;
    // v runs up but texture rows run down, so the first row comes from 1 - v1. With 100 rows and v
    // from 0 to 0.25, the copy takes rows 75 to 100.
    SDL_Rect src{s.x + static_cast<int>(std::lround(u0 * s.w)),
                 s.y + static_cast<int>(std::lround((1 - v1) * s.h)), 0, 0};
    src.w = s.x + static_cast<int>(std::lround(u1 * s.w)) - src.x;
    src.h = s.y + static_cast<int>(std::lround((1 - v0) * s.h)) - src.y;
    if (src.w <= 0 || src.h <= 0) return true;
    // A one-pixel difference from rounding is not worth a resampled copy.
    if (std::abs(dst.w - src.w) <= 1) dst.w = src.w;
    if (std::abs(dst.h - src.h) <= 1) dst.h = src.h;
    if (!region.texture) {
        // Plain white tinted is the tint: the pixels the copy would cover, filled.
        fill(dst, c);
        return true;
    }
    // Both mods stay on the texture after a copy, so they are set for each draw; otherwise the
    // tint of the previous one would carry over.
    SDL_SetTextureColorMod(region.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(region.texture, c.a);
    // Slicing moves pieces by an offset without scaling them, hence the demand for equal sizes.
    // With neither area known there is nothing to gain from it.
    if (shortcuts_ && dst.w == src.w && dst.h == src.h && (region.opaque.w > 0 || region.visible.w > 0))
        copySliced(region, src, dst, c);
    else
        SDL_RenderCopy(renderer_, region.texture, &src, &dst);
    return true;
}

bool GeometryPainter::unscaledTarget(const std::vector<UV>& tris, const LocalRect& rect, const Affine2& m,
                                     int width, int height, SDL_Rect& dst) const {
    float u0, v0, u1, v1;
    if (m.b != 0 || m.c != 0 || !asRect(tris, u0, v0, u1, v1) || u0 != 0 || v0 != 0 || u1 != 1 || v1 != 1)
        return false;
    // As copyRect places a whole copy: rounded corners, then a one-pixel slack taken up.
    Vec2 a = m.apply({rect.x0, rect.y0});
    Vec2 b = m.apply({rect.x1, rect.y1});
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    dst = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    dst.w = static_cast<int>(std::lround(x1)) - dst.x;
    dst.h = static_cast<int>(std::lround(y1)) - dst.y;
    // One pixel either way still counts as unscaled: a picture 100 wide accepts a target of 99 to
    // 101 and is then drawn exactly 100 wide.
    if (std::abs(dst.w - width) > 1 || std::abs(dst.h - height) > 1) return false;
    dst.w = width;
    dst.h = height;
    return true;
}

bool GeometryPainter::drawSliced(const TextureRegion& tmpl, int k, int width, int height,
                                 const std::vector<UV>& tris, const LocalRect& rect, const Affine2& toPixels,
                                 Color color) {
    SDL_Rect dst;
    if (!shortcuts_ || !tmpl.texture || tris.empty() ||
        !unscaledTarget(tris, rect, toPixels, width, height, dst))
        return false;
    // From here on the answer is true even when nothing is drawn, because false would make the
    // caller draw the whole picture instead.
    if (color.a <= 0.002f) return true;
    SDL_FRect b = bounds(rect, toPixels);
    if (b.x > clip_.x + clip_.w || b.y > clip_.y + clip_.h || b.x + b.w < clip_.x || b.y + b.h < clip_.y)
        return true;
    SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    // The assembly counts as one call of two triangles, however many pieces it takes.
    ++drawCalls_;
    triangles_ += 2;
    SDL_SetTextureColorMod(tmpl.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tmpl.texture, c.a);
    const int tw = tmpl.source.w, th = tmpl.source.h;
    // Each piece goes as copySliced sends a copy: the template's plain white filled, its rim blended.
    auto copy = [&](int sx, int sy, int w, int h, int dx, int dy) {
        SDL_Rect from{tmpl.source.x + sx, tmpl.source.y + sy, w, h};
        SDL_Rect to{dst.x + dx, dst.y + dy, w, h};
        copySliced(tmpl, from, to, c);
    };
    // Corners.
    copy(0, 0, k, k, 0, 0);
    copy(tw - k, 0, k, k, width - k, 0);
    copy(0, th - k, k, k, 0, height - k);
    copy(tw - k, th - k, k, k, width - k, height - k);
    // Edges in tiles of the template's straight stretch.
    for (int x = k, tile = tw - 2 * k; x < width - k; x += tile) {
        // The last tile is cut to what is left. With k 10 and a template 30 wide, tiles are 10
        // wide, so a width of 45 gets them at 10, 20 and 30, the last only 5 wide. The template
        // must be larger than 2 * k in both directions, or the loops would not advance.
        int w = std::min(tile, width - k - x);
        copy(k, 0, w, k, x, 0);
        copy(k, th - k, w, k, x, height - k);
    }
    for (int y = k, tile = th - 2 * k; y < height - k; y += tile) {
        int h = std::min(tile, height - k - y);
        copy(0, k, k, h, 0, y);
        copy(tw - k, k, k, h, width - k, y);
    }
    fill({dst.x + k, dst.y + k, width - 2 * k, height - 2 * k}, c);
    return true;
}

bool GeometryPainter::copies(const std::vector<UV>& tris, const Affine2& m) {
    float u0, v0, u1, v1;
    return m.b == 0 && m.c == 0 && asRect(tris, u0, v0, u1, v1);
}

void GeometryPainter::setDirectSurface(SDL_Surface* surface) {
    // Other pixel formats are turned down because blendDirect writes bytes in the order B, G, R,
    // A; translucent fills then stay with SDL.
    direct_ = surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

bool GeometryPainter::blendDirect(const SDL_Rect& dst, SDL_Color c) {
    SDL_Rect clip = clip_, bounds{0, 0, direct_->w, direct_->h}, area;
    // An area wholly outside the clip or the surface counts as done, so fill does not pass it on
    // to SDL.
    if (!SDL_IntersectRect(&clip, &bounds, &clip) || !SDL_IntersectRect(&dst, &clip, &area)) return true;
    // Whatever SDL still has queued lands first.
    if (SDL_RenderFlush(renderer_) != 0) return false;
    if (SDL_MUSTLOCK(direct_) && SDL_LockSurface(direct_) != 0) return false;
    // SDL's blend of a colour: each channel becomes c * a / 255 + (255 - a) * d / 255, alpha
    // a + (255 - a) * d / 255, in whole numbers. x / 255 is (x + 1 + (x >> 8)) >> 8 for every x
    // up to 255 * 255, which lets the compiler work on many channels at once.
    const uint32_t a = c.a, keep = 255 - a;
    // Channel 200 at alpha 128 adds 200 * 128 / 255 = 100; a destination of 50 keeps 127 * 50 /
    // 255 = 24, which makes 124. The sum always fits a byte, since the added part is at most a and
    // the kept part at most 255 - a.
    const uint8_t add[4] = {static_cast<uint8_t>(c.b * a / 255), static_cast<uint8_t>(c.g * a / 255),
                            static_cast<uint8_t>(c.r * a / 255),
                            static_cast<uint8_t>(a)};  // B G R A in memory
    // The four channel bytes are repeated 16 times so the inner loop can run over a fixed 64
    // bytes. As 64 is a multiple of 4, the channels stay in step from block to block.
    uint8_t pattern[64];
    for (int i = 0; i < 64; ++i) pattern[i] = add[i & 3];
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint8_t* row =
            static_cast<uint8_t*>(direct_->pixels) + static_cast<size_t>(y) * direct_->pitch + area.x * 4;
        int n = area.w * 4, i = 0;
        for (; i + 64 <= n; i += 64)
            for (int j = 0; j < 64; ++j) {
                uint32_t t = keep * row[i + j];
                row[i + j] = static_cast<uint8_t>(pattern[j] + ((t + 1 + (t >> 8)) >> 8));
            }
        // Finishes the pixels left over when the width is not a multiple of 16; i is then a
        // multiple of 64, so i & 3 still picks the right channel.
        for (; i < n; ++i) {
            uint32_t t = keep * row[i];
            row[i] = static_cast<uint8_t>(add[i & 3] + ((t + 1 + (t >> 8)) >> 8));
        }
    }
    if (SDL_MUSTLOCK(direct_)) SDL_UnlockSurface(direct_);
    return true;
}

void GeometryPainter::fill(const SDL_Rect& dst, SDL_Color c) {
    // When blendDirect returns false it has changed no pixels, so SDL can do the whole fill below
    // without blending twice.
    if (shortcuts_ && direct_ && c.a < 255 && blendDirect(dst, c)) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque colour replaces what lies below, so it needs no blending (and SDL then fills rows
    // at memory speed). Blending at alpha 255 gives the same pixels.
    SDL_SetRenderDrawBlendMode(renderer_,
                               shortcuts_ && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRect(renderer_, &dst);
}

void GeometryPainter::copySliced(const TextureRegion& region, const SDL_Rect& src, const SDL_Rect& dst,
                                 SDL_Color c) {
    SDL_Rect shown = src;
    if (region.visible.w > 0 && !SDL_IntersectRect(&src, &region.visible, &shown)) return;
    auto copy = [&](const SDL_Rect& part) {
        // Bands come out empty where the opaque part reaches the edge of the shown part.
        if (part.w <= 0 || part.h <= 0) return;
        SDL_Rect to{dst.x + part.x - src.x, dst.y + part.y - src.y, part.w, part.h};
        SDL_RenderCopy(renderer_, region.texture, &part, &to);
    };
    SDL_Rect inner{};
    if (region.opaque.w <= 0 || !SDL_IntersectRect(&shown, &region.opaque, &inner)) {
        copy(shown);
        return;
    }
    fill({dst.x + inner.x - src.x, dst.y + inner.y - src.y, inner.w, inner.h}, c);
    // The frame around the opaque part: full-width bands above and below, short ones at the sides.
    copy({shown.x, shown.y, shown.w, inner.y - shown.y});
    // With 100 x 100 shown and an inner part of 60 x 60 at (20, 20), the bands are 100 x 20 and
    // the side pieces 20 x 60. The pieces must not overlap, or translucent pixels would be blended
    // twice.
    copy({shown.x, inner.y + inner.h, shown.w, shown.y + shown.h - inner.y - inner.h});
    copy({shown.x, inner.y, inner.x - shown.x, inner.h});
    copy({inner.x + inner.w, inner.y, shown.x + shown.w - inner.x - inner.w, inner.h});
}

SDL_FRect GeometryPainter::bounds(const LocalRect& r, const Affine2& m) {
    // All four corners are mapped, because under a rotation any of them can be the extreme one.
    Vec2 c[4] = {m.apply({r.x0, r.y0}), m.apply({r.x1, r.y0}), m.apply({r.x1, r.y1}), m.apply({r.x0, r.y1})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool GeometryPainter::draw(const TextureRegion& region, const std::vector<UV>& tris, const LocalRect& rect,
                           const Affine2& toPixels, Color color) {
    if (tris.empty() || color.a <= 0.002f) return false;
    SDL_FRect b = bounds(rect, toPixels);
    if (b.x > clip_.x + clip_.w || b.y > clip_.y + clip_.h || b.x + b.w < clip_.x || b.y + b.h < clip_.y)
        return false;
    SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    ++drawCalls_;
    triangles_ += static_cast<int>(tris.size() / 3);
    // copyRect returns false only before it has drawn anything, so falling through cannot draw the
    // shape twice.
    if (copyRect(region, tris, rect, toPixels, c)) return true;
    float tw = static_cast<float>(std::max(1, region.textureWidth));
    float th = static_cast<float>(std::max(1, region.textureHeight));
    vertices_.clear();
    for (const UV& p : tris) {
        Vec2 px = toPixels.apply({rect.x0 + p.u * rect.width(), rect.y0 + p.v * rect.height()});
        // Texture coordinates are fractions of the whole texture: a source at x 64, 32 wide, in a
        // texture 256 wide puts u 0.5 at 80 / 256 = 0.3125.
        SDL_FPoint tex{(region.source.x + p.u * region.source.w) / tw,
                       (region.source.y + (1 - p.v) * region.source.h) / th};
        vertices_.push_back({{px.x, px.y}, c, tex});
    }
    // Without a texture SDL uses the renderer's draw blend mode, which an opaque fill may have
    // left at NONE.
    if (!region.texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, region.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
    return true;
}

}  // namespace eng
