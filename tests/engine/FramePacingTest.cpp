// The window's frame pacing and the session's frame-time figures, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/os/FramePacer.h"
#include "engine/os/FrameStats.h"

namespace {

TEST(FrameStats, MedianNinetyNinthAndLongestOfASession) {
    eng::FrameStats stats;
    EXPECT_EQ(stats.percentile(0.5), 0);
    EXPECT_EQ(stats.count(), 0u);
    // 1 ms to 100 ms, one frame each, in a shuffled order.
    for (int i = 0; i < 100; ++i) stats.add(((i * 37) % 100 + 1) / 1000.0);
    EXPECT_EQ(stats.count(), 100u);
    EXPECT_NEAR(stats.percentile(0.5), 0.050, 2e-5);
    EXPECT_NEAR(stats.percentile(0.99), 0.099, 2e-5);
    EXPECT_NEAR(stats.percentile(1.0), 0.100, 2e-5);
    EXPECT_NEAR(stats.percentile(0.0), 0.001, 2e-5);
    EXPECT_DOUBLE_EQ(stats.max(), 0.100);
    EXPECT_EQ(stats.summary("frame"), "frame: 100 frames, p50 50.00 ms, p99 99.00 ms, max 100.00 ms");
}

TEST(FrameStats, LongAndBrokenFramesStayCountedWithoutGrowingTheTable) {
    eng::FrameStats stats;
    stats.add(std::nan(""));
    stats.add(-1);
    stats.add(0.002);
    stats.add(3.5);  // a stall far past the table's end
    EXPECT_EQ(stats.count(), 4u);
    EXPECT_DOUBLE_EQ(stats.max(), 3.5);
    EXPECT_NEAR(stats.percentile(0.5), 1e-5, 1e-9) << "the broken ones count as instant";
    EXPECT_NEAR(stats.percentile(0.75), 0.002, 2e-5);
    EXPECT_NEAR(stats.percentile(1.0), eng::FrameStats::kBuckets * eng::FrameStats::kBucketSeconds, 1e-9);
}

TEST(FramePacer, SleepsOutTheDisplayPeriodOnlyWhenPresentingDoesNotWait) {
    eng::FramePacer noVsync(60, false);
    EXPECT_NEAR(noVsync.period(), 1 / 60.0, 1e-12);
    EXPECT_NEAR(noVsync.sleepAfter(0.004), 1 / 60.0 - 0.004, 1e-12);
    EXPECT_EQ(noVsync.sleepAfter(0.030), 0) << "a slow frame is not made slower";
    EXPECT_NEAR(eng::FramePacer(144, false).sleepAfter(0), 1 / 144.0, 1e-12);
    EXPECT_NEAR(eng::FramePacer(0, false).period(), 1 / 60.0, 1e-12) << "unknown rate";

    eng::FramePacer waits(60, true);
    for (int i = 0; i < 100; ++i) waits.frameEnded(1 / 60.0);
    EXPECT_TRUE(waits.vsyncWorks());
    EXPECT_EQ(waits.sleepAfter(0.002), 0);

    // Vsync promised, but frames come at 500 a second: the pacer stops trusting it.
    eng::FramePacer ignored(60, true);
    for (int i = 0; i < eng::FramePacer::kProbeFrames - 1; ++i) ignored.frameEnded(0.002);
    EXPECT_TRUE(ignored.vsyncWorks()) << "not before the probe is over";
    ignored.frameEnded(0.002);
    EXPECT_FALSE(ignored.vsyncWorks());
    EXPECT_NEAR(ignored.sleepAfter(0.002), 1 / 60.0 - 0.002, 1e-12);

    // A few fast frames among waiting ones (a hiccup) do not count as missing vsync.
    eng::FramePacer mostly(60, true);
    for (int i = 0; i < eng::FramePacer::kProbeFrames; ++i) mostly.frameEnded(i % 4 == 0 ? 0.002 : 1 / 60.0);
    EXPECT_TRUE(mostly.vsyncWorks());
}

}  // namespace
