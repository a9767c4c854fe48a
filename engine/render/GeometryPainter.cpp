#include "engine/render/GeometryPainter.h"

#include <algorithm>

namespace eng {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

// Two triangles that make one axis-aligned rectangle of the unit square: its u and v ranges.
bool asRect(const std::vector<UV>& t, float& u0, float& v0, float& u1, float& v1) {
    if (t.size() != 6) return false;
    u0 = u1 = t[0].u;
    v0 = v1 = t[0].v;
    for (const UV& p : t) {
        u0 = std::min(u0, p.u), u1 = std::max(u1, p.u);
        v0 = std::min(v0, p.v), v1 = std::max(v1, p.v);
    }
    for (const UV& p : t)
        if ((p.u != u0 && p.u != u1) || (p.v != v0 && p.v != v1)) return false;
    return true;
}

}  // namespace

bool GeometryPainter::copyRect(const TextureRegion& region, const std::vector<UV>& tris, const LocalRect& rect,
                               const Affine2& m, SDL_Color c) {
    float u0, v0, u1, v1;
    if (m.b != 0 || m.c != 0 || !asRect(tris, u0, v0, u1, v1)) return false;
    Vec2 a = m.apply({rect.x0 + u0 * rect.width(), rect.y0 + v0 * rect.height()});
    Vec2 b = m.apply({rect.x0 + u1 * rect.width(), rect.y0 + v1 * rect.height()});
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    // Whole pixels: the software renderer then copies without resampling.
    SDL_Rect dst{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    dst.w = static_cast<int>(std::lround(x1)) - dst.x;
    dst.h = static_cast<int>(std::lround(y1)) - dst.y;
    if (dst.w <= 0 || dst.h <= 0) return true;
    if (!region.texture && region.source.w <= 0) {
        fill(dst, c);
        return true;
    }
    const SDL_Rect& s = region.source;
    SDL_Rect src{s.x + static_cast<int>(std::lround(u0 * s.w)), s.y + static_cast<int>(std::lround((1 - v1) * s.h)), 0, 0};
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
    SDL_SetTextureColorMod(region.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(region.texture, c.a);
    if (shortcuts_ && dst.w == src.w && dst.h == src.h && (region.opaque.w > 0 || region.visible.w > 0))
        copySliced(region, src, dst, c);
    else
        SDL_RenderCopy(renderer_, region.texture, &src, &dst);
    return true;
}

bool GeometryPainter::copies(const std::vector<UV>& tris, const Affine2& m) {
    float u0, v0, u1, v1;
    return m.b == 0 && m.c == 0 && asRect(tris, u0, v0, u1, v1);
}

void GeometryPainter::fill(const SDL_Rect& dst, SDL_Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque colour replaces what lies below, so it needs no blending (and SDL then fills rows
    // at memory speed). Blending at alpha 255 gives the same pixels.
    SDL_SetRenderDrawBlendMode(renderer_, shortcuts_ && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRect(renderer_, &dst);
}

void GeometryPainter::copySliced(const TextureRegion& region, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c) {
    SDL_Rect shown = src;
    if (region.visible.w > 0 && !SDL_IntersectRect(&src, &region.visible, &shown)) return;
    auto copy = [&](const SDL_Rect& part) {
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
    copy({shown.x, inner.y + inner.h, shown.w, shown.y + shown.h - inner.y - inner.h});
    copy({shown.x, inner.y, inner.x - shown.x, inner.h});
    copy({inner.x + inner.w, inner.y, shown.x + shown.w - inner.x - inner.w, inner.h});
}

SDL_FRect GeometryPainter::bounds(const LocalRect& r, const Affine2& m) {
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
    if (b.x > clip_.x + clip_.w || b.y > clip_.y + clip_.h || b.x + b.w < clip_.x || b.y + b.h < clip_.y) return false;
    SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    ++drawCalls_;
    triangles_ += static_cast<int>(tris.size() / 3);
    if (copyRect(region, tris, rect, toPixels, c)) return true;
    float tw = static_cast<float>(std::max(1, region.textureWidth));
    float th = static_cast<float>(std::max(1, region.textureHeight));
    vertices_.clear();
    for (const UV& p : tris) {
        Vec2 px = toPixels.apply({rect.x0 + p.u * rect.width(), rect.y0 + p.v * rect.height()});
        SDL_FPoint tex{(region.source.x + p.u * region.source.w) / tw, (region.source.y + (1 - p.v) * region.source.h) / th};
        vertices_.push_back({{px.x, px.y}, c, tex});
    }
    if (!region.texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, region.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    return true;
}

}  // namespace eng
