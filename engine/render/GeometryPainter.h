#pragma once
// Sends triangles of a rectangle to SDL: points are given in the unit square of a local rect
// (u right, v up) and mapped to pixels by a local-to-pixel transform; texture coordinates come from
// the same (u, v) inside a source rect of the texture. One colour tints every vertex. Unrotated
// rectangles are copied on whole pixels; everything else goes through SDL_RenderGeometry.
//
// A region may say where its texture is plain opaque white (`opaque`) and where it has any pixels
// at all (`visible`). An unscaled copy then fills the opaque part with the tint as a rectangle and
// copies only the visible rest: the same pixels as the whole copy, for a fraction of the blending.

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/FillGeometry.h"

namespace eng {

struct LocalRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

struct TextureRegion {
    // null: untextured, the colour alone. An untextured region with a source size stands for a
    // texture of plain white at that size: it covers the same pixels a copy of one would.
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};  // pixels of the texture
    int textureWidth = 1, textureHeight = 1;
    SDL_Rect opaque{};   // texture pixels known to be 0xFFFFFFFF (w 0: none known)
    SDL_Rect visible{};  // texture pixels outside it are fully transparent (w 0: all may show)
};

class GeometryPainter {
  public:
    explicit GeometryPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The clip in pixels (the viewport, or a scroll view inside it); drawing outside it is skipped.
    void setClip(const SDL_Rect& clip) { clip_ = clip; }
    // Returns false when nothing was drawn (empty, fully transparent or outside the clip).
    bool draw(const TextureRegion& region, const std::vector<UV>& triangles, const LocalRect& rect,
              const Affine2& toPixels, Color color);
    // A width x height picture assembled from the nine slices of a template (see ShapeRaster::slices):
    // corners and edge tiles copied, the inside filled. False (nothing drawn) unless the picture is an
    // unscaled whole-pixel copy; the caller then draws the whole picture.
    bool drawSliced(const TextureRegion& tmpl, int margin, int width, int height,
                    const std::vector<UV>& triangles, const LocalRect& rect, const Affine2& toPixels,
                    Color color);
    // Whether triangles under a transform make an unrotated rectangle, drawn as a whole-pixel copy.
    static bool copies(const std::vector<UV>& triangles, const Affine2& toPixels);
    // The pixel bounds of a local rect under a transform.
    static SDL_FRect bounds(const LocalRect& rect, const Affine2& toPixels);

    // The software renderer's target surface (ARGB8888), where translucent fills are blended by
    // this painter itself with SDL's own arithmetic, many pixels at a time; null: SDL blends them.
    void setDirectSurface(SDL_Surface* surface);
    // Off: every copy is one whole SDL copy, the reference the shortcuts must match pixel for pixel.
    void setShortcuts(bool on) { shortcuts_ = on; }

    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }
    void resetCounts() { drawCalls_ = triangles_ = 0; }

  private:
    // Unrotated rectangles go through SDL_RenderCopy / FillRect on whole pixels: exact and fast.
    bool copyRect(const TextureRegion& region, const std::vector<UV>& tris, const LocalRect& rect,
                  const Affine2& toPixels, SDL_Color color);
    void fill(const SDL_Rect& dst, SDL_Color color);
    // The whole-pixel rectangle an unscaled copy of a width x height picture covers; false when the
    // copy would be scaled, turned or cut.
    bool unscaledTarget(const std::vector<UV>& tris, const LocalRect& rect, const Affine2& toPixels,
                        int width, int height, SDL_Rect& dst) const;
    // An unscaled copy of src to dst, cut into a fill of the opaque part and copies of the rest.
    void copySliced(const TextureRegion& region, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color color);

    SDL_Renderer* renderer_;
    SDL_Rect clip_{0, 0, 1 << 20, 1 << 20};
    std::vector<SDL_Vertex> vertices_;
    // Blends a translucent colour over dst on the direct surface; false when it cannot.
    bool blendDirect(const SDL_Rect& dst, SDL_Color color);

    SDL_Surface* direct_ = nullptr;
    bool shortcuts_ = true;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace eng
