// The renderer's shortcuts (plain panels filled, opaque faces filled, only visible texture blended)
// must put exactly the pixels the whole copies put. Each case draws a small scene twice, shortcuts on
// and off, and compares every pixel; the raster boxes the shortcuts rely on are checked on their own.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "support/CaseName.h"

namespace {

using eng::Color;
using eng::SceneObject;
using eng::ShapeKind;
using eng::ShapeStyle;

// Compares the quick ways of drawing with the slow ones they replace and accepts no difference at
// all. Each SceneCase holds a function that fills an engine with panels; RenderShortcuts runs it
// at three screen sizes and draws the result through two renderers into separate offscreen
// targets. The raster tests then check the parts on their own: the opaque and visible boxes, the
// skipped inside of box panels, and panels assembled from a small template. The style constants
// are shared by both groups, so a style that fails in a scene can be looked up in the raster
// tests.
struct SceneCase {
    const char* name;
    std::function<void(eng::Engine&)> build;
};
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}

// Creates an object with one Image on it, at a position and size in scene units. The returned
// pointer lets a scene go on to set a fill or a sprite, or to reach the object for scale and
// rotation; the caller does not own it.
eng::Image* panel(eng::Engine& e, const std::string& name, eng::Vec2 at, eng::Vec2 size, Color color,
                  ShapeStyle style, SceneObject* parent = nullptr) {
    SceneObject* o = e.create(name, parent);
    o->setLocalPosition(at.x, at.y);
    o->setSize(size);
    auto* img = o->addComponent<eng::Image>();
    img->color = color;
    img->shape = style;
    return img;
}

// Something busy underneath, so that any difference in blending shows.
void stripes(eng::Engine& e) {
    // Stripes 1.1 wide stand 2.1 apart, so panels above lie over eight different colours and the
    // gaps between them. Each scene calls this first, so that the stripes come before its own
    // panels.
    for (int i = 0; i < 8; ++i)
        panel(e, "Under" + std::to_string(i), {-7.5f + 2.1f * i, 0}, {1.1f, 9.6f},
              Color::rgba(40 + 25 * i, 200 - 20 * i, 90 + 15 * i), {.kind = ShapeKind::Rect});
}

// A rounded shape with no radius: it covers its corners like a rectangle but takes the path of the
// rounded kind.
const ShapeStyle kSquare{.kind = ShapeKind::Rounded, .cornerRadius = 0};
// The rim and lip are darker than the face, so just the part within them can be replaced by a
// plain fill.
const ShapeStyle kCounter{
    .kind = ShapeKind::Rounded, .cornerRadius = 0.25f, .outline = 0.05f, .bevel = 0.08f};
// Gloss is rastered as a separate image over the base, so a panel with it is not one flat colour.
const ShapeStyle kGlossy{.kind = ShapeKind::Rounded, .cornerRadius = 0.12f, .gloss = 0.25f};

std::vector<SceneCase> sceneCases() {
    return {
        {"square panels, opaque and translucent",
         [](eng::Engine& e) {
             stripes(e);
             // The wall reaches up to 4.7 and the translucent bar starts at 3.875, so the bar is
             // blended over an opaque panel and over the stripes beside it.
             panel(e, "Wall", {0, 2}, {18.2f, 5.4f}, Color::rgba(250, 214, 230), kSquare);
             panel(e, "Bar", {0, 4.4f}, {18.2f, 1.05f}, Color{0.29f, 0.17f, 0.32f, 0.88f}, kSquare);
             panel(e, "Stripe", {1.3f, -2}, {0.36f, 3}, Color::rgba(255, 255, 255, 70), kSquare);
             // A popup's backdrop: a shade over the whole view and past it.
             panel(e, "Backdrop", {0, 0}, {26.7f, 15}, Color::rgba(30, 12, 40, 150),
                   {.kind = ShapeKind::Rect});
         }},
        {"rounded panels with rim, lip and gloss",
         [](eng::Engine& e) {
             stripes(e);
             panel(e, "Counter", {-3, -1}, {5.2f, 5.1f}, Color::rgba(219, 185, 204), kCounter);
             panel(e, "Top", {4, 2}, {8.5f, 0.55f}, Color::rgba(176, 108, 160), kGlossy);
             // At half alpha even the white face has to be blended, together with its rim and lip.
             panel(e, "Faded", {3, -2}, {4, 3}, Color{0.9f, 0.5f, 0.6f, 0.5f}, kCounter);
             eng::Image* named = panel(e, "Button", {-6, 3}, {3, 1.2f}, Color::rgba(120, 220, 160), {});
             // Here the style is left at its defaults and the shape is asked for by sprite name,
             // the other way an Image can name one.
             named->sprite = "shape:button";
         }},
        {"popup cards at the sizes of their opening tween",
         [](eng::Engine& e) {
             stripes(e);
             const ShapeStyle card{
                 .kind = ShapeKind::Rounded, .cornerRadius = 0.5f, .outline = 0.08f, .bevel = 0.06f};
             // Each scale gives the card another size, from 1.32 by 2.31 at 0.55 to slightly
             // beyond full size at 1.04, so edges fall at different fractions of a pixel.
             float scales[] = {0.55f, 0.71f, 0.86f, 0.93f, 1.0f, 1.04f};
             for (int i = 0; i < 6; ++i)
                 panel(e, "Card" + std::to_string(i), {-6.5f + 2.6f * i, (i % 2) ? 1.5f : -1.5f},
                       {2.4f, 4.2f}, Color::rgba(255, 248, 240), card)
                     ->object()
                     .setLocalScale(scales[i]);
             // Lies across the cards, so a translucent face is blended over their rims and rounded
             // corners.
             panel(e, "Sheet", {0, 0}, {9.5f, 2.1f}, Color{0.86f, 0.72f, 0.8f, 0.8f},
                   {.kind = ShapeKind::Rounded, .cornerRadius = 0.15f});
         }},
        {"round and starry shapes",
         [](eng::Engine& e) {
             stripes(e);
             panel(e, "Pill", {-5, 2}, {5, 1}, Color::rgba(240, 98, 146),
                   {.kind = ShapeKind::Pill, .outline = 0.04f});
             // The open middle must leave the stripes as they are; a fill of the whole box would
             // cover them.
             panel(e, "Ring", {0, 2}, {3, 3}, Color::rgba(20, 60, 220), {.kind = ShapeKind::Ring});
             panel(e, "Star", {5, 2}, {3, 3}, Color::rgba(255, 200, 40),
                   {.kind = ShapeKind::Star, .outline = 0.04f, .gloss = 0.5f});
             panel(e, "Circle", {-4, -2.5f}, {3, 3}, Color::white(),
                   {.kind = ShapeKind::Circle, .gloss = 0.6f});
         }},
        {"filled in part, turned and scaled",
         [](eng::Engine& e) {
             stripes(e);
             eng::Image* bar = panel(e, "Bar", {-3, 3}, {8, 0.8f}, Color::rgba(74, 200, 120), kCounter);
             bar->fillMethod = eng::FillMethod::Horizontal;
             // Cuts the 8 unit bar at 5.04, so the left rim is drawn and the right one is not.
             bar->setFillAmount(0.63f);
             eng::Image* flat = panel(e, "FlatBar", {-3, 1.5f}, {8, 0.8f}, Color::rgba(200, 90, 40), kSquare);
             flat->fillMethod = eng::FillMethod::Horizontal;
             flat->setFillAmount(0.41f);
             eng::Image* dial =
                 panel(e, "Dial", {5, 2.5f}, {2.5f, 2.5f}, Color::rgba(120, 220, 160), kSquare);
             dial->fillMethod = eng::FillMethod::Radial;
             // A partial sweep is made of triangles, not an upright box, so it cannot be put down
             // as one rectangle.
             dial->setFillAmount(0.3f);
             panel(e, "Turned", {3, -2}, {4, 2}, Color::rgba(60, 90, 200), kSquare)
                 ->object()
                 .setLocalRotation(17);
             panel(e, "Grown", {-4, -2.5f}, {3, 2}, Color::rgba(230, 20, 40), kCounter)
                 ->object()
                 .setLocalScale(1.37f);
         }},
        {"clipped by a scroll view",
         [](eng::Engine& e) {
             stripes(e);
             SceneObject* view = e.create("View");
             view->setSize(6, 4);
             view->addComponent<eng::ScrollView>();
             // The view ends at 3 and 2 from its centre while this panel reaches 5 and 3.5. The
             // next one passes the opposite edges, so fills as well as copies have to stop at the
             // clip.
             panel(e, "Inside", {1.5f, 1}, {7, 5}, Color::rgba(219, 185, 204), kCounter, view);
             panel(e, "InsideFlat", {-2, -1}, {5, 3}, Color::rgba(250, 214, 230), kSquare, view);
             panel(e, "InsideShade", {2, 1.5f}, {6, 3}, Color::rgba(20, 60, 220, 97),
                   {.kind = ShapeKind::Rect}, view);
         }},
    };
}

class RenderShortcuts : public ::testing::TestWithParam<SceneCase> {};

TEST_P(RenderShortcuts, DrawTheSamePixelsAsWholeCopies) {
    eng::log::setEcho(false);
    for (auto [w, h] : {std::pair{320, 180}, std::pair{1280, 720}, std::pair{1024, 768}}) {
        eng::HeadlessDriver driver;
        eng::Engine& engine = driver.engine();
        // The size is set before the scene is built and stepped. Nothing changes the engine after
        // that, so both renderers draw the same state.
        engine.screen() = {w, h, 1};
        GetParam().build(engine);
        driver.step();
        eng::SpriteCatalog art;
        eng::OffscreenTarget fast(w, h), reference(w, h);
        eng::SceneRenderer fastRenderer(fast.renderer(), &art), referenceRenderer(reference.renderer(), &art);
        // The other renderer keeps its default, which is to use the shortcuts.
        referenceRenderer.setShortcuts(false);
        fastRenderer.draw(engine);
        fastRenderer.draw(engine);  // the second frame draws from the caches
        referenceRenderer.draw(engine);
        // The counter goes up just for pixels that differ, and the test for zero before the
        // increment keeps the position of the first one for the message.
        int differ = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (fast.rgba(x, y) != reference.rgba(x, y) && differ++ == 0) firstX = x, firstY = y;
        EXPECT_EQ(differ, 0) << w << "x" << h << ": first at " << firstX << "," << firstY;
    }
    eng::log::setEcho(true);
}

// The scene names contain spaces and commas, which GoogleTest does not accept in test names, so
// they pass through caseName.
INSTANTIATE_TEST_SUITE_P(Scenes, RenderShortcuts, ::testing::ValuesIn(sceneCases()),
                         [](const auto& info) { return caseName(info.param.name); });

// Every pixel inside the opaque box is opaque white, every pixel outside the visible box is clear,
// and on a large panel the opaque box takes most of it (or the shortcut would save nothing).
TEST(ShapeRasterBoxes, OpaqueAndVisibleBoxesHoldForEveryShape) {
    struct Case {
        ShapeStyle style;
        int w, h;
        double minOpaqueShare;
    };
    // The share is measured against the whole raster: 0.8 of 324 by 320 asks for at least 82944
    // pixels in the opaque box. A circle's largest inner square is half its bounding box, hence
    // 0.4, and 0.0 lets the ring and star have no opaque box at all.
    const Case cases[] = {
        {kSquare, 400, 120, 1.0},
        {kCounter, 324, 320, 0.8},
        {{.kind = ShapeKind::Rounded, .cornerRadius = 0.3f, .outline = 0.06f}, 200, 90, 0.6},
        {{.kind = ShapeKind::Pill}, 300, 40, 0.4},
        {{.kind = ShapeKind::Circle}, 120, 120, 0.4},
        {{.kind = ShapeKind::Ring}, 120, 120, 0.0},
        {{.kind = ShapeKind::Star}, 96, 96, 0.0},
    };
    for (const Case& c : cases) {
        eng::ShapePixels px = eng::ShapeRaster::rasterize(c.style, c.w, c.h, 60);
        eng::PixelBox opaque = eng::ShapeRaster::opaqueBox(px.base);
        eng::PixelBox visible = eng::ShapeRaster::visibleBox(px.base);
        int outsideVisible = 0, notWhite = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // Boxes are half open: x + w and y + h are the first column and row outside.
                bool inOpaque =
                    x >= opaque.x && x < opaque.x + opaque.w && y >= opaque.y && y < opaque.y + opaque.h;
                bool inVisible = x >= visible.x && x < visible.x + visible.w && y >= visible.y &&
                                 y < visible.y + visible.h;
                // Opaque is not enough; the pixel must be pure white. White tinted with the
                // panel's colour is that colour itself, which is what makes a plain fill equal to
                // a copy.
                if (inOpaque && px.base.at(x, y) != 0xFFFFFFFFu) ++notWhite;
                if (!inVisible && (px.base.at(x, y) >> 24) != 0) ++outsideVisible;
            }
        SCOPED_TRACE(static_cast<int>(c.style.kind));
        EXPECT_EQ(notWhite, 0);
        EXPECT_EQ(outsideVisible, 0);
        EXPECT_FALSE(visible.empty());
        EXPECT_GE(static_cast<double>(opaque.w) * opaque.h, c.minOpaqueShare * c.w * c.h);
    }
    // A fully clear image has nothing to bound, so its visible box must be empty rather than cover
    // the image.
    EXPECT_TRUE(eng::ShapeRaster::visibleBox(eng::PixelImage{3, 2, std::vector<uint32_t>(6, 0)}).empty());
}

// The raster leaves out working out the plain inside of box panels: the same pixels as working out
// every one.
TEST(ShapeRasterInside, KnownInsideEqualsEveryPixelWorkedOut) {
    // The odd styles test where the plain inside ends. A radius of 3 is 54 pixels even at 18
    // pixels a unit, far more than a 7 by 5 panel can hold, and a feather of 0.3 carries the soft
    // edge deep into the shape.
    const ShapeStyle styles[] = {
        kSquare,
        kCounter,
        kGlossy,
        {.kind = ShapeKind::Rounded, .cornerRadius = 0.5f, .outline = 0.08f, .bevel = 0.06f},
        {.kind = ShapeKind::Rounded, .cornerRadius = 3.0f, .outline = 0.05f},
        {.kind = ShapeKind::Rect, .outline = 0.05f, .bevel = 0.1f},
        {.kind = ShapeKind::Pill, .outline = 0.035f},
        {.kind = ShapeKind::Rounded, .cornerRadius = 0.2f, .feather = 0.3f},
    };
    for (const ShapeStyle& style : styles)
        for (auto [w, h] : {std::pair{7, 5}, std::pair{64, 64}, std::pair{487, 151}, std::pair{150, 603}})
            for (float ppu : {18.f, 72.f, 108.f}) {
                eng::ShapePixels fast = eng::ShapeRaster::rasterize(style, w, h, ppu);
                // The last argument turns the skipping off, so this raster is the reference for
                // the one above.
                eng::ShapePixels full = eng::ShapeRaster::rasterize(style, w, h, ppu, true);
                ASSERT_EQ(fast.base.argb, full.base.argb)
                    << "kind " << static_cast<int>(style.kind) << " " << w << "x" << h << " at " << ppu;
                ASSERT_EQ(fast.gloss.argb, full.gloss.argb);
            }
}

// A sliced panel is the whole raster pixel for pixel, at every size it is used for (a popup card
// growing in its opening tween passes through hundreds of them).
TEST(ShapeRasterSlices, AssembledPanelsEqualWholeRasters) {
    const ShapeStyle styles[] = {
        {.kind = ShapeKind::Rounded, .cornerRadius = 0.5f, .outline = 0.08f, .bevel = 0.06f},
        kCounter,
        {.kind = ShapeKind::Rounded, .cornerRadius = 0.15f},
        {.kind = ShapeKind::Rect, .outline = 0.05f},
        {.kind = ShapeKind::Rounded, .cornerRadius = 0.3f, .outline = 0.06f, .bevel = 0.11f},
    };
    // Heights run from 64 to 693 in steps of 17, 38 in all, so five styles at two scales give 380
    // tries. Sizes that cannot be sliced are skipped, and the count makes sure that enough were
    // compared for the test to mean something.
    int compared = 0;
    for (const ShapeStyle& style : styles)
        for (float ppu : {72.f, 108.f})
            for (int w : {151})
                for (int h = 60 + w % 7; h < 700; h += 17) {
                    // Gives the size of a small template and its margin. The template is rastered
                    // like any panel and then grown to w by h, which must match the raster made at
                    // that size directly.
                    eng::ShapeRaster::Slices cut = eng::ShapeRaster::slices(style, w, h, ppu);
                    if (cut.empty()) continue;
                    eng::PixelImage tmpl =
                        eng::ShapeRaster::rasterize(style, cut.width, cut.height, ppu).base;
                    eng::PixelImage whole = eng::ShapeRaster::rasterize(style, w, h, ppu).base;
                    eng::PixelImage sliced = eng::ShapeRaster::assembleSlices(tmpl, cut.margin, w, h);
                    ++compared;
                    ASSERT_EQ(whole.argb, sliced.argb) << "style " << static_cast<int>(style.kind) << " at "
                                                       << ppu << " px a unit, " << w << "x" << h;
                }
    EXPECT_GT(compared, 150);
    // Gloss changes down the height of a panel, so it has no row that could simply be repeated.
    EXPECT_TRUE(eng::ShapeRaster::slices({.kind = ShapeKind::Rounded, .gloss = 0.2f}, 500, 500, 60).empty());
    EXPECT_TRUE(eng::ShapeRaster::slices({.kind = ShapeKind::Pill}, 500, 500, 60).empty());
    // A radius of 0.25 at 60 pixels a unit is 15 pixels, so two corners use up the whole width of
    // 30 and leave no middle to stretch.
    EXPECT_TRUE(eng::ShapeRaster::slices(kCounter, 30, 500, 60).empty()) << "too narrow for its corners";
}

}  // namespace
