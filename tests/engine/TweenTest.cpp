// Tweens and easing curves.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {

using eng::Ease;
using eng::Vec3;
namespace tween = eng::tween;

// Checks the easing curves as plain functions first, then tweens that apply them to objects over
// simulated time. The tween tests share a fixture with one object; each starts a tween through the
// builder calls, advances the driver part of the way and then past the end, and reads the object's
// state or a callback counter. Changes made between runs, such as freezing time or destroying the
// object, show what a running tween does with them.
TEST(EaseTest, EveryCurveHitsItsEndPoints) {
    for (int i = 0; i < eng::kEaseCount; ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(eng::easeName(e)));
        EXPECT_FLOAT_EQ(eng::applyEase(e, 0), 0);
        EXPECT_FLOAT_EQ(eng::applyEase(e, 1), 1);
    }
}

TEST(EaseTest, CurvesHaveTheirCharacteristicShape) {
    struct Case {
        Ease ease;
        float t, expected, tolerance;
    };
    // Values follow from the formulas: OutQuart at 0.5 is 1 - 0.5^4 = 0.9375 and InExpo is 2^-5 =
    // 0.03125. The tolerance is wider where the expected value is rounded, as for InSine and
    // OutCirc.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f, 1e-6f},   {Ease::InQuad, 0.5f, 0.25f, 1e-6f},
        {Ease::OutQuad, 0.5f, 0.75f, 1e-6f},   {Ease::InOutCubic, 0.5f, 0.5f, 1e-6f},
        {Ease::InCubic, 0.5f, 0.125f, 1e-6f},  {Ease::OutQuart, 0.5f, 0.9375f, 1e-6f},
        {Ease::InSine, 0.5f, 0.29289f, 1e-4f}, {Ease::OutBounce, 0.5f, 0.765625f, 1e-5f},
        {Ease::InExpo, 0.5f, 0.03125f, 1e-6f}, {Ease::OutCirc, 0.5f, 0.86603f, 1e-4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(eng::easeName(c.ease)));
        EXPECT_NEAR(eng::applyEase(c.ease, c.t), c.expected, c.tolerance);
    }
    EXPECT_LT(eng::applyEase(Ease::InBack, 0.2f), 0);   // pulls back first
    EXPECT_GT(eng::applyEase(Ease::OutBack, 0.8f), 1);  // overshoots
}

class TweenTest : public ::testing::Test {
  protected:
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    eng::SceneObject* obj = engine.create("Obj");
};

TEST_F(TweenTest, MoveReachesItsTargetAndCallsBackOnce) {
    int done = 0;
    tween::move(*obj, {4, 2, 0}, 1.0f).ease(Ease::OutQuad).onComplete([&] { ++done; });
    driver.runFor(0.5);
    // Out-quad gives 0.75 at half time, so x is about 3 of the 4 units, where a linear move would
    // be at 2.
    EXPECT_GT(obj->position().x, 2.0f);  // out-quad is past halfway at half time
    driver.runFor(0.6);
    EXPECT_EQ(obj->position(), (Vec3{4, 2, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tween::isTweening(*obj));
}

TEST_F(TweenTest, DelayHoldsTheStartAndCapturesTheValueThen) {
    tween::scale(*obj, {2, 2, 1}, 0.5f).delay(1.0f);
    driver.runFor(0.5);
    obj->setLocalScale(1.5f);  // changed during the delay: the tween starts from here
    // This ends about one frame into the tween. The scale must still be close to 1.5; a start
    // value captured when the tween was created would put it near 1.
    driver.runFor(0.5 + 1.0 / 60);
    EXPECT_NEAR(obj->localScale().x, 1.5f, 0.03f);
    driver.runFor(0.5);
    EXPECT_FLOAT_EQ(obj->localScale().x, 2.0f);
}

TEST_F(TweenTest, GameTimeTweensFreezeAndRealTimeTweensRun) {
    eng::SceneObject* popup = engine.create("Popup");
    popup->setLocalScale(0.f);
    tween::scale(*obj, {2, 2, 1}, 0.2f);
    tween::scale(*popup, {1, 1, 1}, 0.2f).ease(Ease::OutBack).realTime();
    eng::Time::setTimeScale(0);
    driver.runFor(0.3);
    // The object keeps its initial scale of 1 because its game-time tween gets no time, while the
    // popup's finishes its 0.2 s.
    EXPECT_FLOAT_EQ(obj->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup->localScale().x, 1.0f);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweenWithoutCallingBack) {
    bool called = false;
    tween::move(*obj, {1, 0, 0}, 0.5f).onComplete([&] { called = true; });
    driver.runFor(0.2);
    eng::destroy(obj);
    driver.runFor(1);
    EXPECT_FALSE(called);
    // The manager must also drop the tween, not merely keep it silent.
    EXPECT_EQ(engine.tweens().size(), 0u);
}

TEST_F(TweenTest, LoopsYoyoAndHandLeftoverTimeOn) {
    std::vector<float> values;
    int done = 0;
    // Two loops with yoyo run 0 to 10 and back to 0, in 0.5 s each, so the whole tween lasts 1 s.
    // At 20 units a second, a frame of 1/60 s moves the value by a third, which the 0.4 tolerance
    // below covers.
    tween::value(*obj, 0, 10, 0.5f, [&](float v) { values.push_back(v); }).loops(2, true).onComplete([&] {
        ++done;
    });
    driver.runFor(0.75);
    // Half-way through the backward run.
    EXPECT_NEAR(values.back(), 5.0f, 0.4f);
    driver.runFor(0.3);
    // Completion is reported once for the whole tween, not once per loop.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
}

TEST_F(TweenTest, FadeAndColourActOnGraphics) {
    auto* img = obj->addComponent<eng::Image>();
    tween::fade(*img, 0.f, 0.5f);
    driver.runFor(0.55);
    EXPECT_FLOAT_EQ(img->color.a, 0.f);
    // The target includes alpha, so this also brings back the image that the fade left at 0.
    tween::color(*img, eng::Color{1, 0, 0, 1}, 0.5f);
    driver.runFor(0.55);
    EXPECT_EQ(img->color, (eng::Color{1, 0, 0, 1}));
}

TEST_F(TweenTest, CancelStopsWhereItStands) {
    auto h = tween::moveLocalX(*obj, 10, 1.0f);
    driver.runFor(0.5);
    h.cancel();
    // Read after the cancel, so a jump to the target on cancelling would go unseen here; what is
    // checked is that x stays put from then on.
    float x = obj->localPosition().x;
    driver.runFor(1);
    EXPECT_FLOAT_EQ(obj->localPosition().x, x);
    EXPECT_FALSE(h.running());
}

}  // namespace
