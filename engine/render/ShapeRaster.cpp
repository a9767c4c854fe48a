/*
 * Computes shapes as pixels from signed distances: negative inside, zero on the edge, positive
 * outside. rasterize turns the distance at each pixel's centre into coverage and shade, in white
 * and greys that a colour can tint later. For large box panels, slices decides whether a small
 * template can stand in and assembleSlices spells out the picture such a template stands for. The
 * two box functions then find which part of a finished picture is fully opaque white and which
 * part shows at all.
 */
#include "engine/render/ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265f;

float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
float len(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// The box is shrunk by r, measured, and grown by r again, which rounds its corners. With hw 10, hh
// 5 and r 2, the point (10, 0) gives qx 2 and qy -3, so 2 + 0 - 2 = 0: on the edge.
float roundBox(float x, float y, float hw, float hh, float r) {
    // A radius beyond half a side would turn the box inside out, so it stops there.
    r = std::min({r, hw, hh});
    float qx = std::abs(x) - hw + r, qy = std::abs(y) - hh + r;
    float outside = len(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}

// An ellipse filling the box, measured in pixels of its smaller radius (exact for circles).
float ellipse(float x, float y, float hw, float hh) {
    float m = std::min(hw, hh);
    return (len(x / hw, y / hh) - 1) * m;
}

// A regular star with n points and inner sharpness m (2: a polygon, n: needle thin), radius r.
float star(float x, float y, float r, int n, float m) {
    float an = kPi / n, en = kPi / m;
    float acx = std::cos(an), acy = std::sin(an);
    float ecx = std::cos(en), ecy = std::sin(en);
    // Folds the angle, measured from straight up, into one sector and centres it; the absolute
    // sine below mirrors the halves. With five points a sector is 72 degrees, and one edge stands
    // for all ten.
    float bn = std::fmod(std::atan2(x, y) + 2 * kPi, 2 * an) - an;
    float l = len(x, y);
    float px = l * std::cos(bn) - r * acx, py = l * std::abs(std::sin(bn)) - r * acy;
    // The nearest spot is kept on the edge's segment, so distances near the tips and notches stay
    // right.
    float t = std::clamp(-(px * ecx + py * ecy), 0.f, r * acy / ecy);
    px += ecx * t;
    py += ecy * t;
    return len(px, py) * (px < 0 ? -1.f : 1.f);
}

float rhombus(float x, float y, float bx, float by) {
    x = std::abs(x);
    y = std::abs(y);
    // Places the nearest point on the edge: h = 1 is the top corner (0, by), h = -1 the side
    // corner (bx, 0).
    float h = std::clamp(((bx - 2 * x) * bx - (by - 2 * y) * by) / (bx * bx + by * by), -1.f, 1.f);
    float d = len(x - 0.5f * bx * (1 - h), y - 0.5f * by * (1 + h));
    return d * ((x * by + y * bx - bx * by) < 0 ? -1.f : 1.f);
}

// A heart in a unit frame: the tip at (0, 0), the lobes reaching about y = 1.1 and |x| = 0.6.
float heartUnit(float x, float y) {
    x = std::abs(x);
    // Above this line the nearest edge is the lobe's circle around (0.25, 0.75); below it, the
    // notch at (0, 1) or the straight side x = y.
    if (y + x > 1) return len(x - 0.25f, y - 0.75f) - std::sqrt(2.f) / 4;
    float a = (x) * (x) + (y - 1) * (y - 1);
    float s = 0.5f * std::max(x + y, 0.f);
    float b = (x - s) * (x - s) + (y - s) * (y - s);
    return std::sqrt(std::min(a, b)) * (x - y < 0 ? -1.f : 1.f);
}

float heart(float x, float y, float hw, float hh) {
    // The largest scale at which the heart fits both ways. For hw 61 and hh 56 it is 100, and the
    // 0.55 shift puts the tip at y = -55, just inside the box.
    float s = std::min(hw * 2 / 1.22f, hh * 2 / 1.12f);
    return heartUnit(x / s, (y + 0.55f * s) / s) * s;
}

// Rounds to the nearest step, so 0.5 becomes 128. The grey is not multiplied by alpha.
uint32_t argb(float grey, float alpha) {
    auto c = static_cast<uint32_t>(clamp01(grey) * 255 + 0.5f);
    auto a = static_cast<uint32_t>(clamp01(alpha) * 255 + 0.5f);
    return (a << 24) | (c << 16) | (c << 8) | c;
}

bool boxLike(ShapeKind k) {
    return k == ShapeKind::Rect || k == ShapeKind::Rounded || k == ShapeKind::Pill;
}

}  // namespace

// Takes x and y from the shape's centre in pixels, with y up; ppu turns the corner radius from
// units into pixels.
float ShapeRaster::distance(const ShapeStyle& style, float x, float y, float hw, float hh, float ppu) {
    float m = std::min(hw, hh);
    switch (style.kind) {
        case ShapeKind::Rect:
            return roundBox(x, y, hw, hh, 0);
        case ShapeKind::Rounded:
            return roundBox(x, y, hw, hh, style.cornerRadius * ppu);
        case ShapeKind::Pill:
            return roundBox(x, y, hw, hh, m);
        case ShapeKind::Circle:
            return ellipse(x, y, hw, hh);
        case ShapeKind::Ring: {
            // A band of width t inside the outer edge: for m 50 and ringWidth 0.2 it is 10 pixels,
            // with distance 0 at both rims and -5 midway.
            float t = std::clamp(style.ringWidth, 0.01f, 1.f) * m;
            return std::abs(ellipse(x, y, hw, hh) + t / 2) - t / 2;
        }
        case ShapeKind::Star:
            // A five-pointed star reaches m upwards but only about 0.81 m downwards, so it is
            // lowered by roughly half the difference to look centred.
            return star(x, y + 0.09f * m, m, 5, 2.6f);
        case ShapeKind::Sparkle:
            return star(x, y, m, 4, 3.4f);
        case ShapeKind::Diamond:
            return rhombus(x, y, hw, hh);
        case ShapeKind::Heart:
            return heart(x, y, hw, hh);
    }
    return 0;
}

// Fills the picture with rows from the top down. everyPixel turns off the quick middle, so each
// pixel is computed on its own.
ShapePixels ShapeRaster::rasterize(const ShapeStyle& style, int width, int height, float ppu,
                                   bool everyPixel) {
    ShapePixels out;
    if (width <= 0 || height <= 0) return out;
    out.base = {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    bool glossy = style.gloss > 0;
    if (glossy) out.gloss = {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};

    float hw = width * 0.5f, hh = height * 0.5f;
    float outline = style.outline * ppu;
    float bevel = boxLike(style.kind) ? std::min(style.bevel * ppu, hh) : 0;
    float radius = style.kind == ShapeKind::Pill ? std::min(hw, hh) : style.cornerRadius * ppu;
    float feather = std::max(1.f, style.feather * std::min(hw, hh));
    // Farther than the corner, rim and lip reach from every edge, a box panel is plain opaque white.
    int inside = -1;
    // For radius 8, outline 2 and bevel 4 this gives 16: pixels at least that far from each edge
    // need no distance.
    if (!everyPixel && boxLike(style.kind) && !glossy && style.feather <= 0 && radius >= 0)
        inside = static_cast<int>(
                     std::ceil(std::min({radius, hw, hh}) + std::max(outline, 0.f) + std::max(bevel, 0.f))) +
                 2;

    for (int py = 0; py < height; ++py) {
        float y = hh - (py + 0.5f);
        bool insideRow = inside >= 0 && py >= inside && py < height - inside;
        for (int px = 0; px < width; ++px) {
            if (insideRow && px == inside && px < width - inside) {
                uint32_t* row = &out.base.argb[static_cast<size_t>(py) * width];
                std::fill(row + inside, row + (width - inside), 0xFFFFFFFFu);
                // Leaves px on the last filled column; the loop's own step then goes on with the
                // right margin.
                px = width - inside - 1;
                continue;
            }
            float x = (px + 0.5f) - hw;
            float d = distance(style, x, y, hw, hh, ppu);
            // A hard edge ramps over one pixel centred on the outline, so distance 0 covers half.
            // A feathered one fades wholly inside: 0 at the edge and 1 at a depth of feather
            // pixels.
            float cover = clamp01(0.5f - d / feather + (feather > 1 ? -0.5f : 0.f));
            if (cover <= 0) continue;
            float shade = 1;
            if (outline > 0) shade = lerp(1.f, kOutlineShade, clamp01(d + outline + 0.5f));
            float face = -1;
            if (bevel > 0) {
                // The face is shorter than the panel by the bevel and pushed up by half of it.
                // With hh 20 and bevel 4 it spans -16 to 20, leaving the lowest 4 pixels as the
                // lip.
                float faceHalf = hh - bevel / 2;
                float r = style.kind == ShapeKind::Rect ? 0 : std::min(radius, faceHalf);
                face = roundBox(x, y - bevel / 2, hw, faceHalf, r);
                // Where rim and lip overlap the smaller shade counts, so they do not darken each
                // other twice.
                shade = std::min(shade, lerp(1.f, kBevelShade, clamp01(face + 0.5f)));
            }
            size_t i = static_cast<size_t>(py) * width + px;
            out.base.argb[i] = argb(shade, cover);
            if (!glossy) continue;
            // The sheen lies on the upper part of the face, fading towards the middle.
            float inner = clamp01(-(std::max(d + outline, face)) - 1.5f);
            float top = clamp01((y / hh - 0.05f) / 0.75f);
            float a = style.gloss * 0.45f * inner * top * cover;
            out.gloss.argb[i] = argb(1, a);
        }
    }
    return out;
}

namespace {

// The smallest power of two above n.
float powerAbove(float n) {
    // Strictly above: 8 gives 16, and anything below 1 gives 1.
    float p = 1;
    while (p <= n) p *= 2;
    return p;
}
// Whether [lo, hi] holds no power of two, so that sums in it round on one grid.
bool oneBinade(float lo, float hi) {
    // 33 to 60 passes, 60 to 70 does not because of 64; a power of two at the low end itself is
    // allowed.
    return lo >= 1 && powerAbove(lo) > hi;
}

}  // namespace

// Gives the template's size and corner margin, or an empty result when the panel must be drawn
// whole.
ShapeRaster::Slices ShapeRaster::slices(const ShapeStyle& s, int width, int height, float ppu) {
    bool box = s.kind == ShapeKind::Rect || s.kind == ShapeKind::Rounded;
    if (!box || s.gloss > 0 || s.feather > 0 || !(ppu > 0)) return {};
    float radius = s.kind == ShapeKind::Rect ? 0 : std::max(s.cornerRadius * ppu, 0.f);
    float outline = std::max(s.outline * ppu, 0.f), bevel = std::max(s.bevel * ppu, 0.f);
    float reach = radius + outline + bevel;
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(reach < 2048)) return {};
    Slices out;
    // A reach of 14 pixels gives a margin of 17 and a template 2 * 17 + 64 = 98 wide.
    out.margin = static_cast<int>(std::ceil(reach)) + 3;
    const int k = out.margin;
    constexpr int kTile = 64;  // the template's straight stretch of edge
    out.width = 2 * k + kTile;
    out.height = out.width;
    if (bevel > 0) {
        // The lip sums a height with half the lip; both the picture's rows and the template's must
        // round on one grid.
        float hh = height * 0.5f, lip = bevel / 2;
        if (!oneBinade(hh - static_cast<float>(k) - lip - 1, hh + lip + 1)) return {};
        float floorPower = powerAbove(hh - static_cast<float>(k) - lip - 1) / 2;
        // The template's half height is put just above the same power of two. A 600 pixel panel
        // with margin 17 and lip 2 has hh 300 and floorPower 256, so th is 277 and the template
        // 554 high.
        int th = static_cast<int>(std::ceil(floorPower + static_cast<float>(k) + lip + 2));
        if (!oneBinade(static_cast<float>(th - k) - lip - 1, static_cast<float>(th) + lip + 1) ||
            powerAbove(static_cast<float>(th)) != powerAbove(hh))
            return {};
        out.height = 2 * th;
    }
    // A panel no larger than its template gains nothing from slicing.
    if (width <= out.width || height <= std::max(out.height, 2 * k + 1)) return {};
    return out;
}

PixelImage ShapeRaster::assembleSlices(const PixelImage& tmpl, int k, int width, int height) {
    PixelImage out{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0xFFFFFFFFu)};
    const int t = tmpl.width;
    // Maps a panel coordinate to the template: the ends keep their distance to their edge, the
    // stretch between repeats. With k 17, a side of 200 and a template of 98, 190 maps to 88 and
    // 100 to 17 + 83 % 64 = 36. The template's side must exceed 2 * k, or the remainder would
    // divide by zero.
    auto pick = [&](int x, int axis, int tside) {
        if (x < k) return x;
        if (x >= axis - k) return tside - (axis - x);
        return k + (x - k) % (tside - 2 * k);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool inside = x >= k && x < width - k && y >= k && y < height - k;
            if (!inside)
                out.argb[static_cast<size_t>(y) * width + x] =
                    tmpl.at(pick(x, width, t), pick(y, height, tmpl.height));
        }
    return out;
}

// Finds a box of opaque white by peeling edges, which need not be the largest one; an empty result
// means none was found this way.
PixelBox ShapeRaster::opaqueBox(const PixelImage& img) {
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    if (img.empty()) return {};
    int left = 0, top = 0, right = img.width - 1, bottom = img.height - 1;
    // Tests only the columns still in the box, so a row that failed earlier can pass once the
    // corners are peeled away.
    auto rowWhite = [&](int y) {
        for (int x = left; x <= right; ++x)
            if (img.at(x, y) != kWhite) return false;
        return true;
    };
    auto columnWhite = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (img.at(x, y) != kWhite) return false;
        return true;
    };
    // Peel the edges that still touch anything else; a rounded corner peels from both of its sides.
    for (bool peeled = true; peeled && left <= right && top <= bottom;) {
        peeled = false;
        if (!rowWhite(top)) ++top, peeled = true;
        if (top <= bottom && !rowWhite(bottom)) --bottom, peeled = true;
        if (top > bottom) break;
        if (!columnWhite(left)) ++left, peeled = true;
        if (left <= right && !columnWhite(right)) --right, peeled = true;
    }
    if (left > right || top > bottom) return {};
    // White edges do not make a white inside for every shape (a ring): check it all.
    for (int y = top; y <= bottom; ++y)
        if (!rowWhite(y)) return {};
    // The edges are inclusive, hence the added one.
    return {left, top, right - left + 1, bottom - top + 1};
}

PixelBox ShapeRaster::visibleBox(const PixelImage& img) {
    // Starts inside out, so the first visible pixel sets all four edges; right stays -1 when there
    // is none.
    int left = img.width, top = img.height, right = -1, bottom = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y) >> 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace eng
