// The renderer's pure parts: fill geometry, shape rasterisation, animator motions, particle bursts.
#include <gtest/gtest.h>

#include "engine/render/AnimatorMotion.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/ParticleModel.h"
#include "engine/render/ShapeRaster.h"

namespace {

using eng::FillGeometry;
using eng::FillMethod;
using eng::FillOrigin;

// Feeds chosen inputs to the functions that work out what to draw and checks the plain values they
// return, with no window or renderer. Fill shapes are triangle lists judged by their area, rasters
// are judged by single pixels, and motions and bursts by their state at a given moment. The tests
// share no state, so they can run in any order.
TEST(FillGeometryTest, BarsCoverTheirAmount) {
    // The full square has an area of 1, so a bar's area equals its amount whichever end it starts
    // from.
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical})
        for (FillOrigin o : {FillOrigin::Start, FillOrigin::End})
            for (float amount : {0.f, 0.1f, 0.3f, 0.62f, 0.99f, 1.f})
                EXPECT_NEAR(FillGeometry::area(FillGeometry::triangles(m, o, true, amount)), amount, 1e-5f);
}

TEST(FillGeometryTest, RadialFillsGrowWithTheAngleAndMeetTheCornersOnEighths) {
    // On a square the area follows the angle exactly only where the sweep reaches a corner or an edge middle.
    float previous = -1;
    // Forty steps put every fifth one on an eighth of a turn, where area and amount agree: i = 5
    // gives 0.125 for both. In between they part: i = 1 is 9 degrees and covers about 0.0198, not
    // 0.025, so there the test asks just for growth.
    for (int i = 0; i <= 40; ++i) {
        float amount = i / 40.f;
        for (bool cw : {true, false}) {
            float area = FillGeometry::area(
                FillGeometry::triangles(FillMethod::Radial, FillOrigin::Start, cw, amount));
            if (i % 5 == 0) {
                EXPECT_NEAR(area, amount, 1e-4f) << amount;
            }
            EXPECT_GE(area, previous - 1e-6f);
            // Updated after the second direction, so both directions of a step are measured
            // against the step before.
            if (!cw) previous = area;
        }
    }
}

TEST(FillGeometryTest, RadialFillStaysInsideTheSquare) {
    for (float amount : {0.2f, 0.45f, 0.7f, 0.95f})
        for (const eng::UV& p : FillGeometry::triangles(FillMethod::Radial, FillOrigin::End, true, amount)) {
            EXPECT_GE(p.u, -1e-5f);
            EXPECT_LE(p.u, 1 + 1e-5f);
            EXPECT_GE(p.v, -1e-5f);
            EXPECT_LE(p.v, 1 + 1e-5f);
        }
}

// The half fill spans u from 0 to 0.5, so cutting at 0.25 leaves a strip of area 0.25 and cutting
// at 0.6 leaves nothing. The quarter sweep fills exactly the square where u and v are both above
// 0.5, so the left half holds none of it.
TEST(FillGeometryTest, ClipKeepsOnlyTheOverlap) {
    auto half = FillGeometry::triangles(FillMethod::Horizontal, FillOrigin::Start, true, 0.5f);
    EXPECT_NEAR(FillGeometry::area(FillGeometry::clip(half, 0.25f, 0, 1, 1)), 0.25f, 1e-5f);
    EXPECT_NEAR(FillGeometry::area(FillGeometry::clip(half, 0.6f, 0, 1, 1)), 0.f, 1e-6f);
    auto quarter = FillGeometry::triangles(FillMethod::Radial, FillOrigin::Start, true, 0.25f);
    EXPECT_NEAR(FillGeometry::area(FillGeometry::clip(quarter, 0.5f, 0.5f, 1, 1)), 0.25f, 1e-5f);
    EXPECT_NEAR(FillGeometry::area(FillGeometry::clip(quarter, 0, 0, 0.5f, 1)), 0.f, 1e-6f);
}

// Pixels are packed with alpha in the top byte.
uint32_t alpha(const eng::PixelImage& img, int x, int y) {
    return img.at(x, y) >> 24;
}
// Reads the lowest byte alone, which stands for the shade as long as the colour channels are
// equal.
uint32_t grey(const eng::PixelImage& img, int x, int y) {
    return img.at(x, y) & 255;
}

TEST(ShapeRasterTest, ShapesCoverTheirInsideAndLeaveTheirOutsideClear) {
    using eng::ShapeKind;
    // Expected cover at the middle and at pixel 0,0. Just the rectangle reaches the corner, and
    // just the ring is open in the middle.
    struct Case {
        ShapeKind kind;
        bool centre, corner;
    } cases[] = {{ShapeKind::Rect, true, true},     {ShapeKind::Rounded, true, false},
                 {ShapeKind::Pill, true, false},    {ShapeKind::Circle, true, false},
                 {ShapeKind::Ring, false, false},   {ShapeKind::Star, true, false},
                 {ShapeKind::Sparkle, true, false}, {ShapeKind::Diamond, true, false},
                 {ShapeKind::Heart, true, false}};
    for (const Case& c : cases) {
        eng::ShapeStyle s{.kind = c.kind, .cornerRadius = 0.5f};
        // At 32 pixels a unit the radius of 0.5 is 16 pixels, enough to clear the corner pixel of
        // the rounded shape. The threshold of 200 out of 255 leaves room for softened edges.
        eng::ShapePixels px = eng::ShapeRaster::rasterize(s, 64, 64, 32);
        EXPECT_EQ(alpha(px.base, 32, 32) > 200, c.centre) << static_cast<int>(c.kind);
        EXPECT_EQ(alpha(px.base, 0, 0) > 200, c.corner) << static_cast<int>(c.kind);
        EXPECT_TRUE(px.gloss.empty());
    }
}

TEST(ShapeRasterTest, OutlineAndBevelAreDarkerAndGlossIsSeparate) {
    eng::ShapeStyle s{
        .kind = eng::ShapeKind::Rounded, .cornerRadius = 0.2f, .outline = 0.1f, .gloss = 0.8f, .bevel = 0.2f};
    eng::ShapePixels px = eng::ShapeRaster::rasterize(s, 100, 60, 50);  // outline 5 px, bevel 10 px
    // Row 30 is clear of rim and lip and must be pure white; row 2 lies in the 5 pixel rim and row
    // 55 in the dark band at the bottom.
    EXPECT_EQ(grey(px.base, 50, 30), 255u);
    EXPECT_LT(grey(px.base, 50, 2), 200u) << "rim";
    EXPECT_LT(grey(px.base, 50, 55), 200u) << "lip";
    ASSERT_FALSE(px.gloss.empty());
    EXPECT_GT(alpha(px.gloss, 50, 10), alpha(px.gloss, 50, 45));
}

TEST(AnimatorMotionTest, StatesMoveAndUnknownOnesStandStill) {
    EXPECT_TRUE(eng::AnimatorMotion::of("Sleeping", 0.3f).still());
    EXPECT_FALSE(eng::AnimatorMotion::of("Idle", 0.3f).still());
    EXPECT_NE(eng::AnimatorMotion::of("Moving", 0.25f).offset.y, 0.f);
    eng::Motion angry = eng::AnimatorMotion::of("Angry", 0.1f);
    EXPECT_LT(angry.tint.g, 1.f);
    // The wobble dies away: the width is off by more than 5% at 0.08 and by less than 0.1% at 3.
    eng::Motion early = eng::AnimatorMotion::of("WobbleEffect", 0.08f),
                late = eng::AnimatorMotion::of("WobbleEffect", 3.f);
    EXPECT_GT(std::abs(early.scale.x - 1), 0.05f);
    EXPECT_LT(std::abs(late.scale.x - 1), 0.001f) << "the wobble settles";
}

TEST(ParticleModelTest, BurstsFollowTheirSeed) {
    eng::BurstState b{eng::ParticleKind::Stars, 7, 0.4f, 1, 20, 2, eng::Color::white()};
    auto a = eng::ParticleModel::particles(b), again = eng::ParticleModel::particles(b);
    ASSERT_EQ(a.size(), 20u);
    // Particles are worked out from the burst state alone, so equal states must give identical
    // positions, with no tolerance.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, again[i].position);
    b.seed = 8;
    EXPECT_NE(eng::ParticleModel::particles(b)[0].position, a[0].position);
    for (const auto& p : a) EXPECT_LE(std::hypot(p.position.x, p.position.y), 2.0f + 1e-4f);
}

TEST(ParticleModelTest, EveryKindMovesAndNothingIsLeftAfterTheEnd) {
    for (auto kind : {eng::ParticleKind::Stars, eng::ParticleKind::Sparkles, eng::ParticleKind::Smoke,
                      eng::ParticleKind::Confetti}) {
        eng::BurstState b{kind, 3, 0.3f, 1, 30, 1, eng::Color::white()};
        auto early = eng::ParticleModel::particles(b);
        // Both 0.3 and 0.6 fall within the burst's life, so particles must be present; at 1.5 the
        // list must be empty.
        b.age = 0.6f;
        auto later = eng::ParticleModel::particles(b);
        EXPECT_FALSE(early.empty());
        EXPECT_FALSE(later.empty());
        b.age = 1.5f;
        EXPECT_TRUE(eng::ParticleModel::particles(b).empty());
    }
}

}  // namespace
