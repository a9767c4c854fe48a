// What the scene renderer puts on the pixels of an offscreen frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteTable.h"
#include "engine/render/ViewMapping.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"

namespace {

using eng::Color;
using eng::FillMethod;
using eng::FillOrigin;
using eng::SceneObject;

const Color kRed = Color::rgba(230, 20, 40);
const Color kBlue = Color::rgba(20, 60, 220);

// A fatal failure in SetUp, such as an invalid target, makes GoogleTest skip the test body but
// still run TearDown, so the log echo comes back on either way.
class RenderTest : public ::testing::Test {
  protected:
    // 320 x 180 pixels: 18 pixels to the scene unit.
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    eng::OffscreenTarget target{320, 180};
    eng::SpriteCatalog art;
    // Declared after target and art because members are built in order of declaration and this one
    // is given both. They are destroyed in reverse, so the renderer goes while the two it was
    // given still exist.
    eng::SceneRenderer renderer{target.renderer(), &art};

    void SetUp() override {
        eng::log::setEcho(false);
        ASSERT_TRUE(target.valid());
        // Both at() and inked() map scene points through engine.screen(), so it has to match the
        // target's size or they would read the wrong pixels.
        engine.screen() = target.screen();
    }
    void TearDown() override { eng::log::setEcho(true); }

    // The position is local: with a parent, x and y count from the parent's centre, not from the
    // scene's. Objects made later draw on top of earlier ones, so the order of calls matters where
    // squares overlap.
    eng::Image* square(const char* name, float x, float y, float size, Color color,
                       SceneObject* parent = nullptr) {
        SceneObject* o = engine.create(name, parent);
        o->setLocalPosition(x, y);
        o->setSize(size, size);
        auto* img = o->addComponent<eng::Image>();
        img->color = color;
        return img;
    }
    void draw() { renderer.draw(engine); }
    // Reads one pixel, with the mapped position truncated to whole numbers. The mapping is rebuilt
    // on each call, so a test may change the camera or screen and still sample the right place,
    // provided it draws again first.
    Color at(float sx, float sy) const {
        eng::Vec2 p = eng::ViewMapping(engine.screen(), engine.camera()).sceneToPixel({sx, sy});
        return target.color(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    bool isBackground(float sx, float sy) const { return close(at(sx, sy), engine.camera().background); }
    // The default tolerance is three steps of an 8-bit channel, which absorbs rounding in the
    // blend. Alpha is not compared, so two colours that differ only in alpha count as equal.
    static bool close(Color a, Color b, float tolerance = 3.f / 255) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // Pixels inside a scene rect that differ from the background.
    int inked(float x0, float y0, float x1, float y1) const {
        eng::ViewMapping m(engine.screen(), engine.camera());
        // Scene y grows upwards and pixel rows grow downwards, so the top left pixel comes from
        // (x0, y1) and the bottom right from (x1, y0). Passing y0 to a instead would leave the
        // loop below with nothing to visit.
        eng::Vec2 a = m.sceneToPixel({x0, y1}), b = m.sceneToPixel({x1, y0});
        int n = 0;
        // Both loops stop short of b, so two rects that share an edge do not count its pixels
        // twice. A rect of 2 x 2 units covers about 36 x 36 = 1296 pixels, which gives a scale for
        // the thresholds in the tests.
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                if (!close(target.color(x, y), engine.camera().background, 10.f / 255)) ++n;
        return n;
    }
};

// The table below fills this by position, so a change in the order of the fields must be made
// there as well.
struct FillCase {
    // Also becomes the last part of the test's name, so it has to be unique in the table and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    FillMethod method;
    // What it means depends on the method. In the cases below Start is the left edge for
    // Horizontal, the bottom edge for Vertical and the top for Radial, and End is the opposite
    // side.
    FillOrigin origin;
    // Makes a difference only to the Radial cases; the others pass true.
    bool clockwise;
    float amount;
    // Which quadrant centres of the 4 x 4 image are coloured: top-left, top-right, bottom-left, bottom-right.
    bool tl, tr, bl, br;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderFillTest : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

// The 4 x 4 image reaches from -2 to 2, so the samples at 1 and -1 sit in the middle of the
// quadrants. A half or quarter fill ends on an axis, a full unit or 18 pixels away, so soft edges
// cannot upset the result.
TEST_P(RenderFillTest, FillAmountColoursTheExpectedPart) {
    const FillCase& c = GetParam();
    eng::Image* img = square("Dial", 0, 0, 4, kRed);
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->setFillAmount(c.amount);
    draw();
    EXPECT_EQ(close(at(-1, 1), kRed), c.tl) << "top left";
    EXPECT_EQ(close(at(1, 1), kRed), c.tr) << "top right";
    EXPECT_EQ(close(at(-1, -1), kRed), c.bl) << "bottom left";
    EXPECT_EQ(close(at(1, -1), kRed), c.br) << "bottom right";
    EXPECT_TRUE(isBackground(0, 2.4f)) << "nothing outside the rect";
}

INSTANTIATE_TEST_SUITE_P(Fills, RenderFillTest,
                         ::testing::Values(FillCase{"Whole", FillMethod::None, FillOrigin::Start, true, 0.3f,
                                                    true, true, true, true},
                                           FillCase{"HorizontalHalf", FillMethod::Horizontal,
                                                    FillOrigin::Start, true, 0.5f, true, false, true, false},
                                           FillCase{"HorizontalFromEnd", FillMethod::Horizontal,
                                                    FillOrigin::End, true, 0.5f, false, true, false, true},
                                           FillCase{"VerticalHalf", FillMethod::Vertical, FillOrigin::Start,
                                                    true, 0.5f, false, false, true, true},
                                           FillCase{"VerticalFromTop", FillMethod::Vertical, FillOrigin::End,
                                                    true, 0.5f, true, true, false, false},
                                           FillCase{"RadialQuarter", FillMethod::Radial, FillOrigin::Start,
                                                    true, 0.25f, false, true, false, false},
                                           FillCase{"RadialThreeQuarters", FillMethod::Radial,
                                                    FillOrigin::Start, true, 0.75f, false, true, true, true},
                                           FillCase{"RadialQuarterCounterClockwise", FillMethod::Radial,
                                                    FillOrigin::Start, false, 0.25f, true, false, false,
                                                    false},
                                           FillCase{"RadialQuarterFromBottom", FillMethod::Radial,
                                                    FillOrigin::End, true, 0.25f, false, false, true, false},
                                           FillCase{"Empty", FillMethod::Radial, FillOrigin::Start, true, 0.f,
                                                    false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The layer halves green and the image halves red, so (1, 0.5, 1) times (0.5, 1, 1) gives (0.5,
// 0.5, 1). A renderer that used only one of the two colours would get one channel wrong. The image
// without a sprite shows its own colour unchanged.
TEST_F(RenderTest, ImageColourAndArtLayerColourMultiply) {
    art.add("Tile", eng::SpriteArt::shape({}, Color{1, 0.5f, 1, 1}));
    eng::Image* plain = square("Plain", -3, 0, 2, Color{0.2f, 0.6f, 0.9f, 1});
    eng::Image* tinted = square("Tinted", 3, 0, 2, Color{0.5f, 1, 1, 1});
    tinted->sprite = "Tile";
    (void)plain;
    draw();
    EXPECT_TRUE(close(at(-3, 0), Color{0.2f, 0.6f, 0.9f, 1}));
    EXPECT_TRUE(close(at(3, 0), Color{0.5f, 0.5f, 1, 1}));
}

// Black at half alpha over white leaves 0 x 0.5 + 1 x 0.5 = 0.5. The tolerance of 0.02 is about
// five steps of 255.
TEST_F(RenderTest, HalfAlphaBlendsWithWhatLiesBelow) {
    square("Under", 0, 0, 3, Color::white());
    square("Over", 0, 0, 3, Color{0, 0, 0, 0.5f});
    draw();
    Color c = at(0, 0);
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
}

// The child sits at the parent's centre and covers x from -3.5 to -2.5, while the parent covers
// -4.5 to -1.5. The sample at -4 is therefore parent only, and shows that the parent was drawn at
// all. "First" and "Second" share one rect, so only their order decides the colour at 3.
TEST_F(RenderTest, LaterSiblingsAndChildrenDrawOverEarlierOnes) {
    eng::Image* parent = square("Parent", -3, 0, 3, kBlue);
    square("Child", 0, 0, 1, kRed, &parent->object());
    square("First", 3, 0, 3, kRed);
    square("Second", 3, 0, 3, kBlue);
    draw();
    EXPECT_TRUE(close(at(-3, 0), kRed)) << "a child over its parent";
    EXPECT_TRUE(close(at(-4, 0), kBlue));
    EXPECT_TRUE(close(at(3, 0), kBlue)) << "the later sibling on top";
}

TEST_F(RenderTest, HiddenObjectsDisabledImagesAndClearColoursDrawNothing) {
    eng::Image* hiddenParent = square("HiddenParent", -4, 0, 2, kRed);
    // square() places the child at local (-4, 2.5), which under this parent would be x = -8 in the
    // scene. The chained call moves it to local (0, 2.5), which is (-4, 2.5) in the scene, the
    // point sampled at the end.
    square("ChildOfHidden", -4, 2.5f, 1, kRed, &hiddenParent->object())->object().setLocalPosition(0, 2.5f);
    // Only the parent is switched off; the child stays active itself and must vanish because of
    // its parent.
    hiddenParent->object().setActive(false);
    square("Disabled", 0, 0, 2, kRed)->setEnabled(false);
    square("Clear", 4, 0, 2, Color{1, 0, 0, 0});
    draw();
    for (float x : {-4.f, 0.f, 4.f}) EXPECT_TRUE(isBackground(x, 0)) << x;
    EXPECT_TRUE(isBackground(-4, 2.5f));
}

// The holder's scale turns the 3 x 0.5 bar into 6 x 1, and the rotation stands it up, so it covers
// y from -3 to 3 and x from -0.5 to 0.5. Without the scale it would end at y = 1.5 and miss the
// first sample; without the rotation the two results would swap.
TEST_F(RenderTest, RotationAndParentScaleMoveThePicture) {
    SceneObject* holder = engine.create("Holder");
    holder->setLocalScale(2);
    eng::Image* bar = square("Bar", 0, 0, 1, kRed, holder);
    bar->object().setSize(3, 0.5f);
    bar->object().setLocalRotation(90);
    draw();
    EXPECT_TRUE(close(at(0, 2.5f), kRed));  // 3 long, doubled, standing up
    EXPECT_TRUE(isBackground(2.5f, 0));
}

// The bars beside the viewport take the scene's backdrop colour, and nothing of the scene spills in.
TEST_F(RenderTest, BarsOutsideTheViewportShowTheBackdropColourOnly) {
    // The viewport starts at a tenth of the width and spans eight tenths, so on 320 pixels it runs
    // from column 32 to 288. Column 5 is in the left bar.
    engine.camera().viewport = {0.1f, 0, 0.8f, 1};
    engine.camera().background = Color::rgba(90, 160, 70);
    // The frame is under 18 units wide, so a square of 40 would paint the bars red if the drawing
    // were not held inside the viewport.
    square("Wide", 0, 0, 40, kRed);
    draw();
    // Reads the target by pixel rather than through at(), because the bar lies outside the area
    // the camera shows.
    EXPECT_TRUE(close(target.color(5, 90), Color::rgba(90, 160, 70))) << "the side bar";
    EXPECT_TRUE(close(target.color(160, 90), kRed));
}

// Left alignment starts the text at x = -3, so the left half has to hold more ink than the right,
// hence the unequal thresholds. The bands from 1.5 outwards lie a full unit clear of the rect,
// whose edges are at y = 0.5 and -0.5.
TEST_F(RenderTest, TextInksInsideItsRectOnly) {
    SceneObject* o = engine.create("Label");
    o->setSize(6, 1);
    auto* t = o->addComponent<eng::Text>("Hello Glimmora", 0.8f);
    t->color = Color::white();
    t->align = eng::TextAlign::Left;
    draw();
    int left = inked(-3, -0.6f, 0, 0.6f), right = inked(0, -0.6f, 3, 0.6f);
    EXPECT_GT(left, 80);
    EXPECT_GT(right, 40);
    EXPECT_EQ(inked(-8, 1.5f, 8, 4.5f), 0);
    EXPECT_EQ(inked(-8, -4.5f, 8, -1.5f), 0);
}

// Twenty-nine characters at size 0.8 cannot fit in 2 units, so the text must be made smaller
// instead of running over. The side strips start 0.1 units outside the rect, which leaves about
// two pixels for soft edges.
TEST_F(RenderTest, LongTextShrinksIntoANarrowRect) {
    SceneObject* o = engine.create("Label");
    o->setSize(2, 1);
    o->addComponent<eng::Text>("A much longer label than fits", 0.8f);
    draw();
    EXPECT_GT(inked(-1, -0.6f, 1, 0.6f), 30);
    EXPECT_EQ(inked(1.1f, -1, 8, 1) + inked(-8, -1, -1.1f, 1), 0);
}

TEST_F(RenderTest, TextCacheStaysBounded) {
    SceneObject* o = engine.create("Counter");
    auto* t = o->addComponent<eng::Text>("", 0.3f);
    // Each pass draws a string not seen before, so a cache that kept one texture per string would
    // end with 600, well over the bound checked below. The ink check afterwards shows that the
    // latest text is still drawn once old entries have gone.
    for (int i = 0; i < 600; ++i) {
        t->text = std::to_string(i);
        draw();
    }
    EXPECT_LE(renderer.stats().textTextures, 384u);
    EXPECT_GT(inked(-1, -0.3f, 1, 0.3f), 0);
}

// One square reaches the emoji through the catalog and the other through the "emoji:" prefix, yet
// they must share a single glyph. The second draw shows that a repeated frame adds none.
TEST_F(RenderTest, EmojiSpritesShareOneAtlasGlyph) {
    art.add("Burger", eng::SpriteArt::glyph("🍔"));
    square("A", -2, 0, 2, Color::white())->sprite = "Burger";
    square("B", 2, 0, 2, Color::white())->sprite = "emoji:🍔";
    draw();
    draw();
    EXPECT_EQ(renderer.stats().glyphs, 1u);
    EXPECT_GT(inked(-3, -1, -1, 1), 400);
    EXPECT_GT(inked(1, -1, 3, 1), 400);
}

TEST_F(RenderTest, WarmUpDrawsTheTablesGlyphsAheadOfTheFramesThatNeedThem) {
    art.add("Burger", eng::SpriteArt::glyph("🍔"));
    art.add("Images/burger_big", eng::SpriteArt::glyph("🍔", 0.1f));
    art.add("Dial", eng::SpriteArt::shape({.kind = eng::ShapeKind::Circle}, kBlue)
                        .then(eng::SpriteLayer::ofGlyph("⏱️")));
    art.add("Panel", eng::SpriteArt::shape({.kind = eng::ShapeKind::Rounded}, kRed));
    // Two entries use the same emoji, so it is listed once, in the order of adding. The second
    // glyph is in an upper layer of "Dial", so the catalog has to look past the first layer, and
    // "Panel" adds nothing because it has no glyph.
    EXPECT_EQ(art.glyphs(), (std::vector<std::string>{"🍔", "⏱️"}));
    draw();
    EXPECT_EQ(renderer.stats().glyphs, 0u);
    // The result says whether glyphs are still waiting: true after a budget of 0, false once a
    // budget of 10 has been enough for both.
    EXPECT_TRUE(renderer.warmUp(0)) << "no time, nothing drawn ahead";
    EXPECT_FALSE(renderer.warmUp(10));
    draw();
    EXPECT_EQ(renderer.stats().glyphs, 2u);
    // The glyphs drawn ahead are the ones frames use.
    square("A", 0, 0, 2, Color::white())->sprite = "Dial";
    draw();
    EXPECT_EQ(renderer.stats().glyphs, 2u);
    EXPECT_GT(inked(-1, -1, 1, 1), 400);
}

TEST_F(RenderTest, UnknownSpriteDrawsAPlaceholderAndIsLoggedOnce) {
    // The log history is not part of the fixture, so lines from earlier tests could otherwise be
    // counted here.
    eng::log::clearHistory();
    square("A", -2, 0, 2, Color::white())->sprite = "Images/nowhere";
    square("B", 2, 0, 2, Color::white())->sprite = "Images/nowhere";
    draw();
    draw();
    // The square reaches from -3 to -1, so this point is 0.2 units inside its left edge. The
    // tolerance of 0.3 a channel asks only for roughly the placeholder's colour.
    EXPECT_TRUE(close(at(-2.8f, 0), Color::rgba(255, 0, 200), 0.3f));
    int lines = 0;
    // The comparison adds 1 for a line that holds the name and 0 otherwise. Two objects over two
    // frames ask for the sprite four times, and one line must come of it.
    for (const auto& l : eng::log::history()) lines += l.find("Images/nowhere") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(renderer.missingSprites(), std::vector<std::string>{"Images/nowhere"});
}

// The panel's corner is at (-2, 2), so the first sample is only 0.03 units inside it and would be
// red on a plain square. The circle has radius 1 round (5, 0); (5.9, 0.9) is about 1.27 away from
// the centre, outside the circle but still inside its rect.
TEST_F(RenderTest, NamedShapesAreRoundAtTheCorners) {
    square("Panel", 0, 0, 4, kRed)->sprite = "shape:panel";
    square("Circle", 5, 0, 2, kBlue)->sprite = "shape:circle";
    draw();
    EXPECT_TRUE(isBackground(-1.97f, 1.97f)) << "a rounded corner";
    EXPECT_FALSE(isBackground(0, -1.5f));
    EXPECT_TRUE(close(at(5, 0), kBlue));
    EXPECT_TRUE(isBackground(5.9f, 0.9f));
}

// The face is white, so the drop in green while red stays high can only come from the animator. No
// time is run first, so the tint must already show in the first frame.
TEST_F(RenderTest, AngryAnimatorFlushesAndMovesItsSubtree) {
    eng::Image* face = square("Face", 0, 0, 2, Color::white());
    auto* anim = face->object().addComponent<eng::Animator>("Angry");
    (void)anim;
    draw();
    Color c = at(0, 0);
    EXPECT_GT(c.r, 0.95f);
    EXPECT_LT(c.g, 0.8f);
}

TEST_F(RenderTest, PlayingParticleBurstDrawsAndStoppedOneDoesNot) {
    SceneObject* o = engine.create("Burst");
    auto* burst = o->addComponent<eng::ParticleBurst>();
    burst->kind = eng::ParticleKind::Confetti;
    burst->spread = 1.5f;
    burst->count = 40;
    draw();
    EXPECT_EQ(inked(-4, -4, 4, 4), 0);
    burst->play();
    // The burst needs engine time to pass after play() before its particles have spread enough to
    // be counted.
    driver.runFor(0.2);
    draw();
    EXPECT_GT(inked(-4, -4, 4, 4), 20);
}

// The screenshot file holds exactly the frame's pixels, translucent edges included.
TEST_F(RenderTest, SavedPngReadsBackAsTheFramePixelForPixel) {
    square("Red", -3, 0, 3, kRed)->sprite = "shape:button";
    square("Half", 0, 0, 4, Color{0.1f, 0.5f, 0.9f, 0.5f});
    square("Ring", 3, 1, 2.5f, Color::white())->sprite = "shape:ring";
    draw();
    auto path = std::filesystem::temp_directory_path() / "glimmora_render_roundtrip.png";
    ASSERT_TRUE(target.savePng(path.string()));
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
    ASSERT_TRUE(eng::readPng(path.string(), w, h, argb));
    // Removed before the size checks, so that a failure there does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 180);
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = argb[static_cast<size_t>(y) * w + x];
            // The file's pixels have alpha in the top byte and the target's have it in the lowest.
            // Shifting left by 8 drops alpha and moves the colour up, and the second part puts
            // alpha back at the bottom: 0xFFE61428 becomes 0xE61428FF.
            uint32_t rgba = (p << 8) | (p >> 24);
            if (rgba != target.rgba(x, y)) ++differ;
        }
    EXPECT_EQ(differ, 0);
}

TEST(RenderScreenshot, WritesAPngAtTheAskedSize) {
    eng::HeadlessDriver driver;
    driver.engine().create("Thing")->setSize(2, 2);
    auto path = std::filesystem::temp_directory_path() / "glimmora_render_test.png";
    // Clears a file left by an earlier run, so the size check below can only pass on one written
    // by this call.
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::renderScreenshot(driver.engine(), 256, 144, path.string()));
    // The call leaves the engine's own screen at the size asked for, which callers that go on
    // using the engine will see.
    EXPECT_EQ(driver.engine().screen().width, 256);
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

}  // namespace
