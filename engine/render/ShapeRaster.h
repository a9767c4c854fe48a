#pragma once
// Draws a ShapeStyle into plain pixels, on the CPU, at an exact pixel size: distance fields with a
// one-pixel soft edge, so panels and rings look clean at any resolution. The base picture is white
// and grey (the renderer tints it with the image colour); the gloss is a separate white sheen drawn
// over it untinted.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"

namespace eng {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;  // SDL_PIXELFORMAT_ARGB8888, straight alpha, rows from the top
    bool empty() const { return argb.empty(); }
    uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

// A rectangle of pixels, x right and y down from the top-left corner; w or h 0: none.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct ShapePixels {
    PixelImage base;
    PixelImage gloss;  // empty when the style has none
};

class ShapeRaster {
  public:
    // Shades of the grey parts, relative to the tint.
    static constexpr float kOutlineShade = 0.72f;
    static constexpr float kBevelShade = 0.66f;

    // width and height in pixels; pixelsPerUnit converts the style's lengths (local units).
    // The plain inside of a box panel without gloss is known to be opaque white and is not worked
    // out pixel by pixel; `everyPixel` works it out anyway (the check that this changes nothing).
    static ShapePixels rasterize(const ShapeStyle& style, int width, int height, float pixelsPerUnit,
                                 bool everyPixel = false);

    // A rectangle in which every pixel is opaque white (the untouched face of a panel), as large as
    // a quick search finds; empty when there is none.
    static PixelBox opaqueBox(const PixelImage& image);
    // The smallest rectangle holding every pixel that is not fully transparent.
    static PixelBox visibleBox(const PixelImage& image);

    // Nine slices: a box panel (a rectangle or rounded one, with rim and lip but no gloss or
    // feather) looks the same at any size along its edges and is plain white inside, so a small
    // template gives every larger size exactly: its corners as they are, its edges in tiles, its
    // inside as a fill. The margin is the width of the corner squares.
    struct Slices {
        int margin = 0;
        int width = 0, height = 0;  // of the template
        bool empty() const { return margin == 0; }
    };
    // The template for a width x height picture of the style, or empty when the picture cannot be
    // sliced (too small, a style with gloss, ...). The lip's arithmetic rounds on the grid of the
    // heights it spans, so a lipped template is as tall as the picture's binade asks.
    static Slices slices(const ShapeStyle& style, int width, int height, float pixelsPerUnit);
    // The picture assembled from the template, as the renderer draws it (for tests and checks).
    static PixelImage assembleSlices(const PixelImage& tmpl, int margin, int width, int height);

    // Signed distance in pixels from a point (centre-relative, y up) to the shape's edge, negative
    // inside; halfW and halfH are the half sizes of the box the shape fills.
    static float distance(const ShapeStyle& style, float x, float y, float halfW, float halfH,
                          float pixelsPerUnit);
};

}  // namespace eng
