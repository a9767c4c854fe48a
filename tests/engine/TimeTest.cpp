// Timed callbacks and waiting routines on game time and real time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/driver/HeadlessDriver.h"

namespace {

using eng::Clock;
using eng::Time;

// Checks named callbacks and coroutine routines by stepping a headless engine through simulated
// frames, so a wait of seconds takes no such wait in the test. The fixture gives each test its own
// driver, engine and an owner component on which callbacks are scheduled; Script adds a routine
// that logs as it passes each kind of wait. Tests advance the driver, change the global time scale
// between runs, and read counters or the log to see what has happened by then. A seeded random
// source is checked at the end without an engine.
class TimeTest : public ::testing::Test {
  protected:
    // Members initialise in declaration order, and that order matters here: engine is taken from
    // driver, and owner is created through engine.
    eng::HeadlessDriver driver;
    eng::Engine& engine = driver.engine();
    eng::Behaviour* owner = engine.create("Owner")->addComponent<eng::Behaviour>();
};

TEST_F(TimeTest, OneShotFiresAfterItsDelayOnGameTime) {
    int calls = 0;
    owner->invoke("ping", 1.0, [&] { ++calls; });
    // The checks sit on both sides of the due time, at 0.95 s and 1.05 s, so they don't depend on
    // the exact frame that crosses 1 s.
    driver.runFor(0.95);
    EXPECT_EQ(calls, 0);
    driver.runFor(0.1);
    EXPECT_EQ(calls, 1);
    driver.runFor(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner->isInvoking("ping"));
}

TEST_F(TimeTest, CallbacksStandStillAtTimeScaleZeroAndResume) {
    int calls = 0;
    owner->invoke("ping", 1.0, [&] { ++calls; });
    driver.runFor(0.5);
    Time::setTimeScale(0);
    driver.runFor(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(owner->isInvoking("ping"));
    Time::setTimeScale(1);
    // Game time stands at 0.5 s after the freeze, since the 5 frozen seconds add nothing. This
    // brings it to 0.95 s, still short of the delay, and the next run to 1.05 s.
    driver.runFor(0.45);
    EXPECT_EQ(calls, 0);
    driver.runFor(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, RealTimeCallbacksRunWhileFrozen) {
    int calls = 0;
    owner->invoke(
        "real", 0.5, [&] { ++calls; }, Clock::Real);
    Time::setTimeScale(0);
    driver.runFor(0.6);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, CancelByNameLeavesOthersRunning) {
    int a = 0, b = 0;
    owner->invokeRepeating("a", 1, 1, [&] { ++a; });
    owner->invokeRepeating("b", 1, 1, [&] { ++b; });
    driver.runFor(1.5);
    owner->cancelInvoke("a");
    EXPECT_FALSE(owner->isInvoking("a"));
    EXPECT_TRUE(owner->isInvoking("b"));
    // By now 3.5 s have passed: b was called at 1, 2 and 3 s, while a was cancelled at 1.5 s after
    // a single call.
    driver.runFor(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST(TimerPeriodTest, RepeatKeepsItsPeriodWhateverTheFrameLength) {
    // Frames of 0.35 s never line up with a 1 s period; the calls must still come at 1, 2, 3 ... s.
    eng::HeadlessDriver::Options options;
    options.frameSeconds = 0.35;
    eng::HeadlessDriver driver(options);
    auto* o = driver.engine().create("O")->addComponent<eng::Behaviour>();
    std::vector<double> at;
    o->invokeRepeating("tick", 1, 1, [&] { at.push_back(Time::time()); });
    driver.runFor(10.6);
    ASSERT_EQ(at.size(), 10u);
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_GE(at[i], i + 1.0);
        // Each call may be late by at most one frame, and lateness must not add up. Re-arming from
        // the moment of the call would give 1.05, 2.1, 3.15 s and so on, and the eighth call at
        // 8.4 s would break its limit of 8.35 s.
        EXPECT_LT(at[i], i + 1.0 + 0.35 + 1e-9);
    }
}

TEST_F(TimeTest, CallbacksDieWithTheirOwner) {
    int calls = 0;
    owner->invokeRepeating("tick", 0.1, 0.1, [&] { ++calls; });
    eng::destroy(&owner->object());
    driver.runFor(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimeTest, ACallbackScheduledDuringAFrameWaitsForTheNext) {
    int inner = 0;
    owner->invoke("outer", 0, [&] { owner->invoke("inner", 0, [&] { ++inner; }); });
    // The outer callback runs in this step and schedules inner with no delay. Running inner at
    // once would let a callback that keeps rescheduling itself hold up the frame forever.
    driver.step();
    EXPECT_EQ(inner, 0);
    driver.step();
    EXPECT_EQ(inner, 1);
}

// --- routines ---

struct Script : eng::Behaviour {
    std::vector<std::string> log;
    bool flag = false;

    eng::Routine child() {
        log.push_back("child-start");
        co_await eng::WaitSeconds{0.5};
        log.push_back("child-end");
    }
    eng::Routine main() {
        log.push_back("begin");
        co_await eng::WaitSeconds{1};
        log.push_back("after-1s");
        co_await eng::NextFrame{};
        log.push_back("next-frame");
        // The predicate reads flag through this, so it sees the value a test sets while the
        // routine is suspended.
        co_await eng::WaitUntil{[this] { return flag; }};
        log.push_back("flag");
        co_await child();
        log.push_back("after-child");
        co_await eng::WaitRealSeconds{0.5};
        log.push_back("end");
    }
};

TEST_F(TimeTest, RoutinesResumeAfterEachKindOfWait) {
    auto* s = engine.create("S")->addComponent<Script>();
    auto id = s->startRoutine(s->main());
    // startRoutine runs the body up to its first wait before it returns, so "begin" is logged
    // before any frame.
    EXPECT_EQ(s->log, (std::vector<std::string>{"begin"}));
    driver.runFor(0.98);
    EXPECT_EQ(s->log.back(), "begin");
    ASSERT_TRUE(driver.runUntil([&] { return s->log.back() == "after-1s"; }, 0.1));
    EXPECT_GE(Time::time(), 1.0 - 1e-9);
    driver.step();
    EXPECT_EQ(s->log.back(), "next-frame");
    driver.runFor(1);
    EXPECT_EQ(s->log.back(), "next-frame");
    s->flag = true;
    // One step is enough to see the flag, log "flag" and enter the child, which runs straight on
    // to its own first wait.
    driver.step();
    EXPECT_EQ(s->log.back(), "child-start");
    Time::setTimeScale(0);  // game-time waits freeze, real-time waits do not
    driver.runFor(1);
    EXPECT_EQ(s->log.back(), "child-start");
    Time::setTimeScale(1);
    // The 0.5 s child wait ends within this run and the parent resumes in it too, reaching its
    // real-time wait. The routine therefore still counts as running below.
    driver.runFor(0.52);
    EXPECT_EQ(s->log.back(), "after-child");
    EXPECT_TRUE(s->isRoutineRunning(id));
    Time::setTimeScale(0);
    driver.runFor(0.52);
    EXPECT_EQ(s->log.back(), "end");
    EXPECT_FALSE(s->isRoutineRunning(id));
}

TEST_F(TimeTest, RoutinesStopWhenStoppedDeactivatedOrDestroyed) {
    auto* a = engine.create("A")->addComponent<Script>();
    auto* b = engine.create("B")->addComponent<Script>();
    auto* c = engine.create("C")->addComponent<Script>();
    auto ia = a->startRoutine(a->main());
    auto ib = b->startRoutine(b->main());
    auto ic = c->startRoutine(c->main());
    a->stopRoutine(ia);
    b->object().setActive(false);
    eng::destroy(&c->object());
    driver.runFor(2);
    // Only "begin", logged at the start, is there. A routine left alive would have passed its 1 s
    // wait during the 2 s run.
    EXPECT_EQ(a->log.size(), 1u);
    EXPECT_EQ(b->log.size(), 1u);
    EXPECT_FALSE(a->isRoutineRunning(ia));
    EXPECT_FALSE(b->isRoutineRunning(ib));
    EXPECT_FALSE(engine.routines().isRunning(ic));  // c itself is gone by now
}

TEST(RandomTest, RangesExcludeTheUpperBoundAndAreSeeded) {
    eng::RandomSource a(7), b(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        EXPECT_EQ(v, b.range(3, 6));
        float f = a.value();
        // The draw is thrown away, but it keeps b in step with a; without it the next comparison
        // of range would use different points of the two sequences.
        b.value();
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.range(4, 4), 4);
}

}  // namespace
