/*
 * Walks the scene tree once per frame and turns images, texts and bursts into textured triangles
 * for the GeometryPainter. Each frame first derives the scene-to-pixel transform and the viewport
 * clip, which the drawing helpers then share as members. Going down the tree, a Node carries the
 * accumulated transform and tint by value, while the clip is a member that is narrowed and
 * restored around children. Shapes, text lines and glyphs come from their own caches, and the
 * counters are gathered once everything is drawn.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/input/TapRouter.h"
#include "engine/render/AnimatorMotion.h"
#include "engine/render/EmojiAtlas.h"
#include "engine/render/FontFiles.h"
#include "engine/render/GeometryPainter.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ParticleModel.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/ShapeTextures.h"
#include "engine/render/SpriteResolver.h"
#include "engine/render/TextPainter.h"
#include "engine/render/ViewMapping.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// Multiplies channel by channel, alpha included, so white leaves the other colour as it is.
Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Whether the template's inside (past the corner margin) is plain opaque white, as slicing assumes.
bool slicedInside(const CachedTexture& t, const ShapeRaster::Slices& cut) {
    // The opaque box must reach the margin on all four sides: with k = 17 and a 98 pixel wide
    // template it has to start at 17 or before and end at 81 or after.
    int k = cut.margin;
    return t.opaque.x <= k && t.opaque.y <= k && t.opaque.x + t.opaque.w >= t.width - k &&
           t.opaque.y + t.opaque.h >= t.height - k;
}

// The triangles of an unfilled square, built on first use and shared by everything that is drawn
// whole.
const std::vector<UV>& wholeQuad() {
    static const std::vector<UV> quad = FillGeometry::triangles(FillMethod::None, FillOrigin::Start, true, 1);
    return quad;
}

// Scene units to drawable pixels: the ViewMapping as an affine transform (y flips).
Affine2 pixelTransform(const ViewMapping& m) {
    // With the scene origin at pixel (640, 360) and 100 pixels per unit, the point (1, 1) lands on
    // (740, 260).
    Vec2 origin = m.sceneToPixel({0, 0});
    float ppu = m.pixelsPerUnit();
    return Affine2::translate(origin.x, origin.y) * Affine2::scale(ppu, -ppu);
}

Affine2 motionTransform(const Motion& m, Vec2 size) {
    // Read the product from right to left: the pivot goes to the origin, the object is scaled and
    // rotated there, then moved back with the offset added. The pivot is a fraction of the size
    // measured from the object's centre, so (0, -0.5) is the middle of the bottom edge.
    Vec2 pivot{m.pivot.x * size.x, m.pivot.y * size.y};
    return Affine2::translate(m.offset.x + pivot.x, m.offset.y + pivot.y) * Affine2::rotate(m.rotation) *
           Affine2::scale(m.scale.x, m.scale.y) * Affine2::translate(-pivot.x, -pivot.y);
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // Without an overlap the result gets zero width and height, which drawObject tests to skip the
    // children.
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

// Empty lines in the middle are kept, a line break at the very end adds none, and empty text still
// gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// SDL_ttf stays initialised while fonts are open (it counts its users).
struct TtfSession {
    TtfSession() : ok(TTF_Init() == 0) {}
    ~TtfSession() {
        // Balances only an initialisation that succeeded, as SDL_ttf counts its users.
        if (ok) TTF_Quit();
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ok;
};

}  // namespace

// Holds the caches and the state of the frame being drawn. The draw helpers rely on pixels_ and
// clip_, which draw() sets before it visits the first object.
class SceneRenderer::Impl {
  public:
    Impl(SDL_Renderer* r, const SpriteTable* art)
        : renderer_(r), painter_(r), shapes_(r), text_(r), emoji_(r, FontFiles::emoji()) {
        resolver_.setTable(art);
    }

    void draw(Engine& engine);
    void setArt(const SpriteTable* art) {
        resolver_.setTable(art);
        // The old table's glyphs are dropped and the flag is cleared, so the next warmUp lists
        // those of the new table.
        warmList_.clear();
        warmListed_ = false;
    }
    bool warmUp(double seconds);
    const RenderStats& stats() const { return stats_; }
    void setShortcuts(bool on) {
        shortcuts_ = on;
        // The painter has its own switch; both must change together or a frame would mix shortcuts
        // with whole copies.
        painter_.setShortcuts(on);
    }
    std::vector<std::string> missing() const {
        return {resolver_.missing().begin(), resolver_.missing().end()};
    }

  private:
    // What an object hands down to its children: the transform from its local units to scene
    // units, and the product of the tints above it.
    struct Node {
        Affine2 world;
        Color tint;
    };

    void drawObject(const SceneObject& o, const Node& parent);
    void drawImage(const Image& image, const SceneObject& o, const Node& node);
    void drawLayer(const SpriteLayer& layer, const Image& image, Vec2 size, const Affine2& toPx, Color tint,
                   const std::vector<UV>& fill);
    bool drawGlyph(const std::string& glyph, bool keepAspect, LocalRect rect, const std::vector<UV>& tris,
                   const Affine2& toPx, Color color);
    void drawShape(const ShapeStyle& style, LocalRect rect, const std::vector<UV>& tris, const Affine2& toPx,
                   Color color);
    void drawText(const Text& text, const SceneObject& o, const Node& node);
    void drawBurst(const ParticleBurst& burst, const Node& node);
    void pushClip(const SceneObject& o, const Affine2& toPx);
    void setClip(const SDL_Rect& r);

    SDL_Renderer* renderer_;
    TtfSession ttf_;  // before the fonts' owners, so it ends after them
    GeometryPainter painter_;
    ShapeTextures shapes_;
    TextPainter text_;
    EmojiAtlas emoji_;
    SpriteResolver resolver_;
    // Scene units to drawable pixels for the current frame; a node's world transform is multiplied
    // onto it from the right.
    Affine2 pixels_;
    // The clip in force, in pixels. Change it through setClip, which keeps SDL and the painter in
    // step.
    SDL_Rect clip_{};
    RenderStats stats_;
    bool shortcuts_ = true;
    std::vector<std::string> warmList_;  // glyphs still to draw ahead, last first
    bool warmListed_ = false;
};

bool SceneRenderer::Impl::warmUp(double seconds) {
    // The list is taken once per art table. It is reversed so that pop_back, which moves no other
    // element, still goes through the glyphs in the table's order.
    if (!warmListed_) {
        warmListed_ = true;
        if (const SpriteTable* table = resolver_.table()) warmList_ = table->glyphs();
        std::reverse(warmList_.begin(), warmList_.end());
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The clock is read before each glyph and not during one, so the last glyph can run past the
    // limit. A budget of zero draws nothing but still prepares the list and tells whether glyphs
    // remain.
    while (!warmList_.empty() && std::chrono::steady_clock::now() < until) {
        emoji_.glyph(warmList_.back());
        warmList_.pop_back();
    }
    return !warmList_.empty();
}

// The clip lives in three places: here for nesting, in the painter and in SDL. Setting just one of
// them would let some drawing escape the others.
void SceneRenderer::Impl::setClip(const SDL_Rect& r) {
    clip_ = r;
    painter_.setClip(r);
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void SceneRenderer::Impl::draw(Engine& engine) {
    ViewMapping mapping(engine.screen(), engine.camera());
    pixels_ = pixelTransform(mapping);
    painter_.resetCounts();
    // Looked up again for every frame, before anything is drawn through the painter.
    painter_.setDirectSurface(OffscreenTarget::surfaceOf(renderer_));
    stats_ = {};

    // A clip left on the renderer would cut the background, so it is lifted before the clear and
    // the fill.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The background replaces what the last frame left there instead of blending with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    PixelRect v = mapping.viewportPixels();
    SDL_Rect viewport{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                      static_cast<int>(std::lround(v.w)), static_cast<int>(std::lround(v.h))};
    const Screen& screen = engine.screen();
    // The bars beside a viewport that leaves some take the scene's own backdrop colour, not black.
    Color bg = engine.camera().background;
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(bg.r * 255), static_cast<Uint8>(bg.g * 255),
                           static_cast<Uint8>(bg.b * 255), 255);
    // The full clear is needed only when the viewport leaves part of the screen uncovered;
    // otherwise the fill below reaches every pixel.
    if (viewport.x > 0 || viewport.y > 0 || viewport.w < screen.width || viewport.h < screen.height)
        SDL_RenderClear(renderer_);
    SDL_RenderFillRect(renderer_, &viewport);
    setClip(viewport);

    // The same order as Engine::forEachObject: the surviving scene, then the active one.
    Node root{Affine2{}, Color::white()};
    // The active scene comes second, so it lies over the persistent one. Both start from the
    // identity transform and a white tint.
    for (Scene* s : {&engine.persistentScene(), &engine.activeScene()})
        for (size_t i = 0; i < s->rootCount(); ++i) drawObject(*s->root(i), root);

    // Whatever the caller draws after the scene is not cut to the last clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The painter's counts cover this frame, while the cache figures are totals of what is held
    // now.
    stats_.drawCalls = painter_.drawCalls();
    stats_.triangles = painter_.triangles();
    stats_.shapeTextures = shapes_.cachedTextures();
    stats_.textTextures = text_.cachedTextures();
    stats_.glyphs = emoji_.glyphCount();
    stats_.shapeBytes = shapes_.cachedBytes();
    stats_.textBytes = text_.cachedBytes();
    stats_.emojiPages = emoji_.pageCount();
}

// Draws an object, then its children on top. An inactive or destroyed object hides its whole
// subtree, and what is skipped is not counted in the statistics. The components are walked twice:
// animators must have changed the transform and tint before any picture is drawn, even when the
// animator comes after the image in the list.
void SceneRenderer::Impl::drawObject(const SceneObject& o, const Node& parent) {
    if (!o.activeSelf() || o.destroyed()) return;
    ++stats_.objects;
    // The local placement applies first and the parent's transform after it, so moving a parent
    // carries its children along.
    Node node{parent.world * Affine2::trs(o.localPosition(), o.localRotation(), o.localScale()), parent.tint};
    const DragHandler* clipper = nullptr;
    for (const auto& c : o.components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (auto* a = dynamic_cast<const Animator*>(c.get())) {
            Motion m = AnimatorMotion::of(a->currentState(), a->stateTime());
            if (!m.still()) {
                // Several animators add up in component order. The motion is multiplied on the
                // right, so it acts in the object's own units and also reaches the children
                // through the node.
                node.world = node.world * motionTransform(m, o.size());
                node.tint = times(node.tint, m.tint);
            }
        }
        if (auto* h = dynamic_cast<const DragHandler*>(c.get()); h && h->clipsDescendants()) clipper = h;
    }
    // Pictures are drawn in component order, so a text listed after an image lies over it.
    for (const auto& c : o.components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (auto* img = dynamic_cast<const Image*>(c.get()))
            drawImage(*img, o, node);
        else if (auto* txt = dynamic_cast<const Text*>(c.get()))
            drawText(*txt, o, node);
        else if (auto* burst = dynamic_cast<const ParticleBurst*>(c.get()))
            drawBurst(*burst, node);
    }
    // The clip is narrowed only now, after the object's own pictures: a scroll view cuts its
    // descendants but not itself. The saved value is put back below so that the next sibling is
    // not cut as well.
    SDL_Rect saved = clip_;
    if (clipper) pushClip(o, pixels_ * node.world);
    // With an empty clip none of the descendants could show, so the walk stops here.
    if (!clipper || (clip_.w > 0 && clip_.h > 0))
        for (size_t i = 0; i < o.childCount(); ++i) drawObject(*o.child(i), node);
    if (clipper) setClip(saved);
}

// Narrows the clip to the object's rectangle. A clip is upright, so a rotated object clips to the
// box around its corners.
void SceneRenderer::Impl::pushClip(const SceneObject& o, const Affine2& toPx) {
    Vec2 s = o.size();
    SDL_FRect b = GeometryPainter::bounds({-s.x / 2, -s.y / 2, s.x / 2, s.y / 2}, toPx);
    // Both edges are rounded and the width is their difference. A box from 10.4 with width 5.3
    // ends at 15.7 and covers 10 to 16, six pixels; rounding the width by itself would give five
    // and lose the last column.
    SDL_Rect r{static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)),
               static_cast<int>(std::lround(b.x + b.w)) - static_cast<int>(std::lround(b.x)),
               static_cast<int>(std::lround(b.y + b.h)) - static_cast<int>(std::lround(b.y))};
    // Intersecting with the clip in force keeps a nested scroll view inside the outer one.
    setClip(intersect(clip_, r));
}

void SceneRenderer::Impl::drawImage(const Image& image, const SceneObject& o, const Node& node) {
    Vec2 size = o.size();
    Color tint = times(image.color, node.tint);
    // An alpha of 0.002 is about half of one 8-bit step (0.5 / 255 = 0.00196), so nothing visible
    // is lost.
    if (size.x <= 0 || size.y <= 0 || tint.a <= 0.002f) return;
    // Computed once for the whole image, then cut to each layer that takes part in the fill.
    std::vector<UV> fill =
        FillGeometry::triangles(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
    const SpriteArt& art = resolver_.resolve(image.sprite, image.shape);
    Affine2 toPx = pixels_ * node.world;
    // Layers are painted in list order, the first one lowest.
    for (const SpriteLayer& layer : art.layers) drawLayer(layer, image, size, toPx, tint, fill);
}

void SceneRenderer::Impl::drawLayer(const SpriteLayer& layer, const Image& image, Vec2 size,
                                    const Affine2& toPx, Color tint, const std::vector<UV>& fill) {
    // The inset is a fraction of the shorter side and the offset a fraction of each side. A 2 by 1
    // image with inset 0.1 and no offset gives a layer from -0.9 to 0.9 across and -0.4 to 0.4 up;
    // an inset of a half or more leaves nothing to draw.
    float inset = layer.inset * std::min(size.x, size.y);
    LocalRect r{-size.x / 2 + inset + layer.offset.x * size.x, -size.y / 2 + inset + layer.offset.y * size.y,
                size.x / 2 - inset + layer.offset.x * size.x, size.y / 2 - inset + layer.offset.y * size.y};
    if (r.width() <= 0 || r.height() <= 0) return;
    Color color = times(layer.color, tint);
    // The fill is measured on the whole image: cut to this layer and re-expressed in its own square.
    std::vector<UV> tris;
    if (!layer.filled || image.fillMethod == FillMethod::None) {
        tris = wholeQuad();
    } else {
        // The layer's edges as fractions of the image: in an image 2 wide, a layer from -0.9 to
        // 0.9 spans u 0.05 to 0.95. A fill edge at 0.32 then becomes (0.32 - 0.05) / 0.9 = 0.3 of
        // the layer. The divisors are above zero because empty layers have already returned.
        float u0 = (r.x0 + size.x / 2) / size.x, u1 = (r.x1 + size.x / 2) / size.x;
        float v0 = (r.y0 + size.y / 2) / size.y, v1 = (r.y1 + size.y / 2) / size.y;
        tris = FillGeometry::clip(fill, u0, v0, u1, v1);
        for (UV& p : tris) p = {(p.u - u0) / (u1 - u0), (p.v - v0) / (v1 - v0)};
    }
    // The fill has not reached this layer.
    if (tris.empty()) return;
    if (!layer.glyph.empty()) {
        // A glyph the atlas cannot supply is replaced by a loud rounded box that ignores the tint,
        // so it stands out.
        if (drawGlyph(layer.glyph, image.preserveAspect, r, tris, toPx, color)) return;
        drawShape({.kind = ShapeKind::Rounded, .cornerRadius = 0.1f}, r, tris, toPx,
                  Color::rgba(255, 0, 200));
        return;
    }
    drawShape(layer.shape, r, tris, toPx, color);
}

// Returns false only when the atlas has no such glyph, which tells drawLayer to draw the
// placeholder.
bool SceneRenderer::Impl::drawGlyph(const std::string& glyph, bool keepAspect, LocalRect r,
                                    const std::vector<UV>& tris, const Affine2& toPx, Color color) {
    const AtlasGlyph* g = emoji_.glyph(glyph);
    if (!g) return false;
    if (keepAspect) {
        float aspect = g->aspect(), w = r.width(), h = r.height();
        float sx = toPx.scaleX(), sy = toPx.scaleY();
        // Fit in pixels, so a stretched parent does not squash the picture.
        if (w * sx / (h * sy) > aspect) {
            // A 2 by 1 rectangle at 100 pixels per unit is 200 by 100 pixels; a square picture
            // gets the width 1 * 100 * 1 / 100 = 1 unit, centred on the old middle.
            float nw = h * sy * aspect / sx, cx = (r.x0 + r.x1) / 2;
            r.x0 = cx - nw / 2, r.x1 = cx + nw / 2;
        } else {
            float nh = w * sx / aspect / sy, cy = (r.y0 + r.y1) / 2;
            r.y0 = cy - nh / 2, r.y1 = cy + nh / 2;
        }
    }
    // Chosen by the height in pixels after the fit above, so the stored size suits what is really
    // shown.
    const SDL_Rect& level = g->levelFor(r.height() * toPx.scaleY());
    TextureRegion region{g->page, level, EmojiAtlas::kPageSize, EmojiAtlas::kPageSize};
    painter_.draw(region, tris, r, toPx, color);
    return true;
}

// Tries the cheapest way first: a plain fill, a solid panel, a sliced template, and at last a
// texture of the exact size. A shortcut that does not apply falls through to the next way.
void SceneRenderer::Impl::drawShape(const ShapeStyle& style, LocalRect r, const std::vector<UV>& tris,
                                    const Affine2& toPx, Color color) {
    if (ShapeTextures::plain(style)) {
        painter_.draw({}, tris, r, toPx, color);
        return;
    }
    float sx = toPx.scaleX(), sy = toPx.scaleY();
    // Shapes are rasterised in whole pixels; a side that rounds to zero, below half a pixel, draws
    // nothing.
    int w = static_cast<int>(std::lround(r.width() * sx)), h = static_cast<int>(std::lround(r.height() * sy));
    if (w < 1 || h < 1) return;
    // A panel with square corners at this size is its colour on the pixels its texture would cover.
    if (shortcuts_ && ShapeTextures::solid(style, w, h, std::min(sx, sy)) &&
        GeometryPainter::copies(tris, toPx)) {
        // No texture, but still the size the texture would have, so the fill is placed like the
        // copy it stands for.
        painter_.draw({nullptr, {0, 0, w, h}, w, h}, tris, r, toPx, color);
        return;
    }
    // A box panel larger than its corners is drawn from a small template of nine slices, whatever
    // its size: no texture per size (a card in its opening tween passes through dozens).
    float ppu = std::min(sx, sy);
    // The template's width does not depend on the panel's size, so panels of many sizes share one
    // cache entry. A failed test, or drawSliced returning false, leads on to the whole texture
    // below.
    if (shortcuts_ && GeometryPainter::copies(tris, toPx))
        if (ShapeRaster::Slices cut = ShapeRaster::slices(style, w, h, ppu); !cut.empty())
            if (const CachedTexture* t = shapes_.get(style, cut.width, cut.height, ppu);
                t && slicedInside(*t, cut))
                if (painter_.drawSliced(
                        {t->texture, {0, 0, t->width, t->height}, t->width, t->height, t->opaque, t->visible},
                        cut.margin, w, h, tris, r, toPx, color))
                    return;
    const CachedTexture* t = shapes_.get(style, w, h, std::min(sx, sy));
    if (!t) return;
    painter_.draw({t->texture, {0, 0, t->width, t->height}, t->width, t->height, t->opaque, t->visible}, tris,
                  r, toPx, color);
    // The second texture goes over the first in white: it follows the colour's alpha but not its
    // tint.
    if (t->extra)
        painter_.draw({t->extra, {0, 0, t->width, t->height}, t->width, t->height, {}, t->extraVisible}, tris,
                      r, toPx, Color{1, 1, 1, color.a});
}

void SceneRenderer::Impl::drawText(const Text& text, const SceneObject& o, const Node& node) {
    Color color = times(text.color, node.tint);
    if (text.text.empty() || text.fontSize <= 0 || color.a <= 0.002f) return;
    Affine2 toPx = pixels_ * node.world;
    // Lines are separate textures, so a changed line leaves the others in the cache usable.
    std::vector<std::string> lines = splitLines(text.text);
    float fontSize = text.fontSize;
    // The texture's pixel size goes through TextPainter::ladder, so it may differ from the size on
    // screen. The code below therefore scales by the texture's own height and does not assume one
    // texel per pixel.
    auto fetch = [&](const std::string& line, float size) {
        return text_.line(line, TextPainter::ladder(size * toPx.scaleY()), text.bold, text.outline);
    };
    // The widest line in local units: a 300 by 60 texture at font size 0.5 is 300 * 0.5 / 60 = 2.5
    // wide.
    auto widthOf = [&](float size) {
        float widest = 0;
        for (const std::string& l : lines)
            if (const CachedTexture* t = fetch(l, size))
                widest = std::max(widest, t->width * size / t->height);
        return widest;
    };
    Vec2 box = o.size();
    // Shrinks to the width only, never the height, and never enlarges. A widest line of 2.5 in a
    // box of 2 turns size 0.5 into 0.4.
    if (text.shrinkToFit && box.x > 0)
        if (float w = widthOf(fontSize); w > box.x) fontSize *= box.x / w;

    // Centres the block on the object with one font size per line: three lines at 0.5 have their
    // tops at 0.75, 0.25 and -0.25.
    float top = lines.size() * fontSize / 2;
    for (size_t i = 0; i < lines.size(); ++i, top -= fontSize) {
        const CachedTexture* t = fetch(lines[i], fontSize);
        // The loop still moves top down, so a line without a texture keeps its row free.
        if (!t) continue;
        float k = fontSize / t->height, w = t->width * k;
        float x0 = text.align == TextAlign::Left ? -box.x / 2
                                                 : (text.align == TextAlign::Right ? box.x / 2 - w : -w / 2);
        LocalRect r{x0, top - fontSize, x0 + w, top};
        TextureRegion fill{t->texture, {0, 0, t->width, t->height}, t->width, t->height};
        // Shadow, then outline, then the letters, each over the one before. The first two take the
        // text's final alpha, so they fade along with it.
        if (text.shadow) {
            LocalRect s{r.x0 + text.shadowOffset.x, r.y0 + text.shadowOffset.y, r.x1 + text.shadowOffset.x,
                        r.y1 + text.shadowOffset.y};
            painter_.draw(fill, wholeQuad(), s, toPx, times(text.shadowColor, Color{1, 1, 1, color.a}));
        }
        if (text.outline && t->extra) {
            // The outline picture is larger than the letters and starts extraOffset texels beyond
            // their left and top edges; k turns texels into local units. Local y points up, so its
            // top is r.y1 plus the offset.
            float off = t->extraOffset * k;
            LocalRect ol{r.x0 - off, r.y1 - t->extraHeight * k + off, r.x0 - off + t->extraWidth * k,
                         r.y1 + off};
            painter_.draw({t->extra, {0, 0, t->extraWidth, t->extraHeight}, t->extraWidth, t->extraHeight},
                          wholeQuad(), ol, toPx, times(text.outlineColor, Color{1, 1, 1, color.a}));
        }
        painter_.draw(fill, wholeQuad(), r, toPx, color);
    }
}

void SceneRenderer::Impl::drawBurst(const ParticleBurst& burst, const Node& node) {
    if (!burst.isPlaying()) return;
    Affine2 toPx = pixels_ * node.world;
    for (const Particle& p : ParticleModel::particles(ParticleModel::stateOf(burst))) {
        // The particle turns about its own centre and is then moved to its place in the burst.
        Affine2 m = toPx * Affine2::translate(p.position.x, p.position.y) * Affine2::rotate(p.rotation);
        ShapeStyle style{.kind = p.shape, .feather = p.feather};
        if (p.shape == ShapeKind::Star) style.gloss = 0.4f;
        LocalRect r{-p.size.x / 2, -p.size.y / 2, p.size.x / 2, p.size.y / 2};
        if (ShapeTextures::plain(style)) {
            painter_.draw({}, wholeQuad(), r, m, times(p.color, node.tint));
            continue;
        }
        // Particle pictures come in a few fixed sizes, scaled smoothly, so a burst makes no new textures.
        float px = std::max(r.width() * m.scaleX(), r.height() * m.scaleY());
        // A particle 30 pixels across uses the 48 picture; above 48 the 96 one serves, enlarged
        // when needed.
        int side = px <= 24 ? 24 : (px <= 48 ? 48 : 96);
        // Pixels per unit are taken from the picture and not the screen, so the shape keeps its
        // proportions at each size. The lower bound avoids dividing by a width near zero.
        const CachedTexture* t = shapes_.get(style, side, side, side / std::max(0.01f, r.width()));
        if (!t) continue;
        Color c = times(p.color, node.tint);
        painter_.draw({t->texture, {0, 0, side, side}, side, side}, wholeQuad(), r, m, c);
        if (t->extra)
            painter_.draw({t->extra, {0, 0, side, side}, side, side}, wholeQuad(), r, m, Color{1, 1, 1, c.a});
    }
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const SpriteTable* art)
    : impl_(std::make_unique<Impl>(renderer, art)) {}
// Defined here because the unique_ptr needs the complete Impl to destroy it.
SceneRenderer::~SceneRenderer() = default;
void SceneRenderer::setArt(const SpriteTable* art) {
    impl_->setArt(art);
}
void SceneRenderer::setShortcuts(bool on) {
    impl_->setShortcuts(on);
}
bool SceneRenderer::warmUp(double seconds) {
    return impl_->warmUp(seconds);
}
void SceneRenderer::draw(Engine& engine) {
    impl_->draw(engine);
}
const RenderStats& SceneRenderer::stats() const {
    return impl_->stats();
}
std::vector<std::string> SceneRenderer::missingSprites() const {
    return impl_->missing();
}

}  // namespace eng
