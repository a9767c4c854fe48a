#include "engine/render/GeometryPainter.h"

#include <algorithm>

namespace eng {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace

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
    float tw = static_cast<float>(std::max(1, region.textureWidth));
    float th = static_cast<float>(std::max(1, region.textureHeight));
    vertices_.clear();
    for (const UV& p : tris) {
        Vec2 px = toPixels.apply({rect.x0 + p.u * rect.width(), rect.y0 + p.v * rect.height()});
        SDL_FPoint tex{(region.source.x + p.u * region.source.w) / tw, (region.source.y + (1 - p.v) * region.source.h) / th};
        vertices_.push_back({{px.x, px.y}, c, tex});
    }
    SDL_RenderGeometry(renderer_, region.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    ++drawCalls_;
    triangles_ += static_cast<int>(tris.size() / 3);
    return true;
}

}  // namespace eng
