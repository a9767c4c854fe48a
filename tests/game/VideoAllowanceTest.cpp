/*
 * Checks how stored video counters wait and fall back to zero, and how TimeStamp converts moments
 * to and from the text kept beside them. A counter that reaches its limit waits two hours from its
 * stamp. No timer clears it: the getters and adders compare the stamp with the clock when they are
 * called, so the tests move the clock first and then ask. Stamps that can't be read, or lie beyond
 * the clock's range, count as no time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/progress/GlobalFunctions.h"
#include "game/progress/TimeStamp.h"
#include "support/FreshPreferences.h"

namespace {

using namespace std::chrono_literals;
using VideoAllowances = FreshPreferences;

TEST_F(VideoAllowances, ContinueVideoComesBackTwoHoursAfterItWasUsed) {
    GlobalFunctions::AddCustomerBuyTimeVideo(1);  // 10:00
    EXPECT_EQ(prefs().getInt("CustomerBuyTimeVideo"), 1);
    clock().advance(1h + 59min);
    EXPECT_EQ(GlobalFunctions::GetCustomerBuyTimeVideo(), 1);
    // 1 h 59 min is 119 / 60 = 1.9833 hours, just under the two-hour wait.
    EXPECT_NEAR(GlobalFunctions::checkCustomerBuyTimeVideoHoursPassed(), 1.9833, 1e-3);
    EXPECT_FALSE(eng::log::contains("Hour is")) << "a look at the clock is no event for the log";
    clock().advance(1min);
    // The getter itself stores the zero, so it has to run before the preference is read below.
    EXPECT_EQ(GlobalFunctions::GetCustomerBuyTimeVideo(), 0);
    EXPECT_EQ(prefs().getInt("CustomerBuyTimeVideo"), 0);
}

TEST_F(VideoAllowances, ACounterBelowItsLimitIsNeverClearedByTime) {
    GlobalFunctions::AddDoubleCoinsVideo(1);
    clock().advance(24h * 30);
    // With one video of two used no wait is running, so the hours read 0 even after 30 days.
    EXPECT_EQ(GlobalFunctions::checkDoubleCoinsVideoHoursPassed(), 0.0);
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(), 1);
    // Reaching the limit starts the wait now. Counted from the first video, 30 days ago, the
    // counter would already be cleared an hour later.
    GlobalFunctions::AddDoubleCoinsVideo(1);
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(), 2);
    clock().advance(1h);
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(), 2);
}

TEST_F(VideoAllowances, CountingAfterTheWaitStartsAgainFromZero) {
    GlobalFunctions::AddDoubleCoinsVideo(2);
    clock().advance(3h);
    // Three hours exceed the wait, so the old 2 is cleared before the new video is added: the
    // result is 1, not 3. The stamp is renewed as well.
    GlobalFunctions::AddDoubleCoinsVideo(1);
    EXPECT_EQ(prefs().getInt("DoubleCoinsVideo"), 1);
    EXPECT_EQ(TimeStamp::fromText(prefs().getString("DoubleCoinsVideoTime")), clock().now());
}

TEST_F(VideoAllowances, MovingTheClockBackKeepsTheCounterWaiting) {
    GlobalFunctions::AddRewardedVideo(2);
    // The stamp now lies five hours ahead. Negative elapsed time keeps the counter; going forward
    // 6 h and then 1 h makes exactly two hours, which is enough to clear it.
    clock().advance(-5h);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(), 2);
    clock().advance(6h);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(), 2);  // one hour after the stamp
    clock().advance(1h);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(), 0);
}

TEST_F(VideoAllowances, AbsentCountersReadZero) {
    EXPECT_EQ(GlobalFunctions::checkRewardedVideoHoursPassed(), 0.0);
    EXPECT_EQ(GlobalFunctions::GetRewardedVideo(), 0);
    EXPECT_EQ(GlobalFunctions::GetCustomerBuyTimeVideo(), 0);
    // Reading an absent counter must not create its key.
    EXPECT_FALSE(prefs().hasKey("CustomerBuyTimeVideo"));
}

TEST_F(VideoAllowances, AnUnreadableStampDoesNotLockTheAllowanceForever) {
    // The counter is at its limit, so only the stamp decides. Without a readable one the allowance
    // is given back and the key is logged.
    prefs().setInt("CustomerBuyTimeVideo", 1);
    prefs().setString("CustomerBuyTimeVideoTime", "yesterday");
    EXPECT_EQ(GlobalFunctions::GetCustomerBuyTimeVideo(), 0);
    EXPECT_TRUE(eng::log::contains("CustomerBuyTimeVideoTime"));
}

TEST(VideoAllowanceTimeStamp, IsLocalMarkedTicksSinceYearOne) {
    // 1 January 1970 00:00 UTC is 621355968000000000 ticks after 1 January of the year 1.
    const int64_t expected = static_cast<int64_t>(621355968000000000ull | (1ull << 63));
    EXPECT_EQ(TimeStamp::toText(eng::SystemTime{}), std::to_string(expected));
    // The local mark is the top bit, which is the sign bit of a signed 64-bit number, so stamps
    // print as negative.
    EXPECT_EQ(TimeStamp::toText(eng::SystemTime{}).front(), '-');
    // A tick is 100 ns. The division and multiplication cut 1234567 ns to 1234500 ns; the odd 67
    // ns would be lost in the round trip and break the equality.
    const eng::SystemTime moment = eng::SystemTime{} + 1'700'000'000s + 1234567ns / 100 * 100;
    EXPECT_EQ(TimeStamp::fromText(TimeStamp::toText(moment)), moment);
    EXPECT_EQ(TimeStamp::toBinary(eng::SystemTime{} + 100ns) - TimeStamp::toBinary(eng::SystemTime{}), 1);
}

TEST(VideoAllowanceTimeStamp, RejectsTextThatIsNotAWholeNumber) {
    // The whole text must be a number: a leading space, a trailing letter or a lone sign is
    // refused, not partly read.
    for (const char* bad : {"", "12a", " 12", "1.5", "-"})
        EXPECT_FALSE(TimeStamp::fromText(bad).has_value()) << bad;
}

// A stored time far beyond the clock's range (the year 14000, the year 1) is no time at all, and its
// binary form converts without overflowing.
TEST(VideoAllowanceTimeStamp, MomentsBeyondTheClockAreRefused) {
    const int64_t local = static_cast<int64_t>(1ull << 63);
    for (int64_t far :
         {local | ((int64_t{1} << 62) - 1), local | int64_t{1}, int64_t{4'000'000'000'000'000'000}}) {
        EXPECT_FALSE(TimeStamp::fromText(std::to_string(far)).has_value()) << far;
        // fromBinary has to return some moment where fromText can return none. Nanoseconds in 64
        // bits reach about 292 years either side of 1970, so a result held at the edge lies beyond
        // 200 years.
        const eng::SystemTime clamped = TimeStamp::fromBinary(far);
        EXPECT_TRUE(clamped > eng::SystemTime{} + std::chrono::hours(24 * 365 * 200) ||
                    clamped < eng::SystemTime{} - std::chrono::hours(24 * 365 * 200))
            << far;
    }
}

TEST_F(VideoAllowances, AStampFarInTheFutureLetsTheAllowanceStartOver) {
    prefs().setInt("DoubleCoinsVideo", 2);
    // Taken at face value, this stamp would give negative elapsed time and keep the counter at its
    // limit for thousands of years.
    prefs().setString("DoubleCoinsVideoTime",
                      std::to_string(static_cast<int64_t>((1ull << 63) | ((1ull << 62) - 1))));
    EXPECT_EQ(GlobalFunctions::GetDoubleCoinsVideo(), 0);
    EXPECT_TRUE(eng::log::contains("DoubleCoinsVideoTime holds no readable time"));
}

}  // namespace
