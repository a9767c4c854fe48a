// The daily calendar: the day rule across the elapsed times that matter (a table), the countdown to
// the next day, the window's tiles and claim, what survives a restart, the return from the background,
// the map's sign, and the round-trip time text the calendar stores.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <string>

#include "RewardFixture.h"
#include "engine/core/Log.h"
#include "engine/os/AppLifecycle.h"
#include "game/contract/RewardPaths.h"
#include "game/meta/RewardCalendar.h"
#include "game/meta/RewardCalendarWindow.h"
#include "game/progress/RoundTripTime.h"
#include "support/CaseName.h"

namespace {

using namespace std::chrono;
using eng::SystemTime;

// Stores a past claim in the preferences, moves the driver's clock and checks what the calendar
// makes of the two. The calendar works out the open day and the last claimed day from LastReward,
// LastRewardTime and the clock, and the window turns these into tile states, a claim button and a
// status line. A calendar reads the stored claim when it initialises, so tests write the claim
// before opening the map or build a new calendar afterwards. The time text is also tested alone,
// with the process's time zone swapped for the length of a test.
const std::string kWindow = RewardPaths::DailyOnCanvas;
const std::string kClaim = kWindow + "/Card/buttonClaim";
const std::string kStatus = kWindow + "/Card/textTimeDue";
const std::string kPanel = kWindow + "/Card/panelReward";
const std::string kDailySign = std::string(RewardPaths::MapDailyButton) + "/" + RewardPaths::WarningSign;

class DailyRewards : public RewardFixture {
  protected:
    SystemTime now() { return driver->clock().now(); }
    // A claim of `day` made `ago` before now, as the calendar itself stores it.
    void claimedAgo(int day, SystemTime::duration ago) {
        // Both keys are needed: the day says where the streak stands, the time whether it goes on.
        // A negative `ago` puts the claim in the future, which is how a clock set back is
        // imitated.
        prefs().setInt("LastReward", day);
        prefs().setString("LastRewardTime", RoundTripTime::toText(now() - ago));
    }
    // Opening the map already brings up the shared calendar, which may have read the preferences
    // before the test changed them. This second one is initialised on the spot, so it sees what is
    // stored now without a frame being run.
    RewardCalendar* freshCalendar() {
        auto* calendar = driver->engine().create("Calendar")->addComponent<RewardCalendar>();
        calendar->ensureInitialized();
        return calendar;
    }
    // A test that needs an earlier claim has to store it before calling this.
    void openWindow() {
        openMap();
        ASSERT_TRUE(tapAndSettle(RewardPaths::MapDailyButton));
        ASSERT_TRUE(shown(kWindow));
    }
    RewardCalendarWindow* window() { return find(kWindow)->getComponent<RewardCalendarWindow>(); }
    std::string tileStates() {
        std::string out;
        // The state's number picks the letter: 0 gives A for the day that can be claimed, 1 gives
        // N for one not yet open, 2 gives C for a claimed one. Reordering the enum would change
        // the letters. Three claimed days with the fourth open read CCCANNN.
        for (auto& tile : window()->dayTiles) out += "ANC"[static_cast<int>(tile->state)];
        return out;
    }
};

struct DayCase {
    const char* name;
    bool claimed;  // false: never claimed
    int lastReward;
    SystemTime::duration elapsed;  // since the claim; negative: the clock was set back
    int available;                 // the day that can be claimed
    int lastAfter;                 // the calendar's last claimed day afterwards
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class DayRule : public DailyRewards, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayRule, TheOpenDayFollowsTheWholeDaysSinceTheLastClaim) {
    const DayCase& c = GetParam();
    openMap();
    // For a game that never claimed nothing is written, so the calendar meets missing keys and not
    // zeros.
    if (c.claimed) claimedAgo(c.lastReward, c.elapsed);
    RewardCalendar* calendar = freshCalendar();
    EXPECT_EQ(calendar->availableReward, c.available);
    EXPECT_EQ(calendar->lastReward, c.lastAfter);
}

constexpr auto hrs = [](int n) { return duration_cast<SystemTime::duration>(hours(n)); };
// Hides std::chrono::days within this namespace and counts a day as a flat 24 hours, as the day
// rule does.
constexpr auto days = [](int n) { return duration_cast<SystemTime::duration>(hours(24 * n)); };

// Part days are dropped. No whole day since the claim opens nothing, one to six open the day after
// the last one, and seven or more go back to day 1 with the last day cleared to 0. The size of the
// gap counts, not its direction: 23 hours back is no whole day, 24 hours and a second back is one
// and opens day 3, and 8 days back starts over.
INSTANTIATE_TEST_SUITE_P(
    Times, DayRule,
    ::testing::Values(DayCase{"never claimed", false, 0, {}, 1, 0}, DayCase{"0 h", true, 2, hrs(0), 0, 2},
                      DayCase{"23 h 59", true, 2, hrs(23) + minutes(59), 0, 2},
                      DayCase{"24 h", true, 2, hrs(24), 3, 2},
                      DayCase{"6 days keep the streak", true, 3, days(6), 4, 3},
                      DayCase{"6 days 23 h 59", true, 3, days(6) + hrs(23) + minutes(59), 4, 3},
                      DayCase{"7 days start over", true, 3, days(7), 1, 0},
                      DayCase{"after the last day comes day 1", true, 7, hrs(24), 1, 0},
                      DayCase{"clock set back 23 h", true, 2, -hrs(23), 0, 2},
                      DayCase{"clock set back a day", true, 2, -hrs(24) - seconds(1), 3, 2},
                      DayCase{"clock set back 8 days", true, 2, -days(8), 1, 0}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(DailyRewards, TheDeveloperOffsetSavedWithAClaimCountsAsElapsedTime) {
    openMap();
    claimedAgo(1, hrs(1));
    // The offset is in hours: 1 real hour plus 23 makes one whole day, which opens day 2.
    prefs().setInt("DebugTime", 23);
    EXPECT_EQ(freshCalendar()->availableReward, 2);
}

TEST_F(DailyRewards, AFreshGameShowsTheSignAndOffersDayOneLit) {
    openMap();
    EXPECT_TRUE(shown(kDailySign));
    ASSERT_TRUE(tapAndSettle(RewardPaths::MapDailyButton));
    // Opening the window is enough to hide the sign, even though the reward has not been claimed
    // yet.
    EXPECT_FALSE(shown(kDailySign)) << "the button hides the sign";
    EXPECT_EQ(tileStates(), "ANNNNNN");
    EXPECT_TRUE(shown(kClaim));
    EXPECT_EQ(text(kStatus), "You can claim your reward!");
    EXPECT_EQ(text(kWindow + "/Card/Days/Content/Day1/textDay"), "Day 1");
}

TEST_F(DailyRewards, AClaimPaysTheDayShowsItAndStartsTheCountdown) {
    // 25 hours is one whole day after day 3, so day 4 is open.
    claimedAgo(3, hrs(25));
    prefs().setInt("Current_Player_XP_LEVEL", 5);  // no level-up reward in the sums
    openWindow();
    EXPECT_EQ(tileStates(), "CCCANNN");
    ASSERT_TRUE(tapAndSettle(kClaim));
    // Day 4: 400 coins and two of each booster.
    EXPECT_EQ(coins(), 3000 + 400);
    EXPECT_EQ(boosters("noBurnBoost"), 3 + 2);
    EXPECT_EQ(boosters("profitBoost"), 3 + 2);
    EXPECT_EQ(boosters("fastCookBoost"), 3 + 2);
    ASSERT_TRUE(shown(kPanel));
    EXPECT_EQ(text(kPanel + "/Lines/Coins/CoinsValue"), "400");
    EXPECT_EQ(text(kPanel + "/Lines/noBurnBooster/NoBurnValue"), "X2");
    EXPECT_EQ(text(kPanel + "/Lines/fastCookingBooster/FastCookingValue"), "X2");
    // The panel shows lines just for what the day pays, and day 4 holds neither gems nor XP.
    EXPECT_FALSE(shown(kPanel + "/Lines/Gems"));
    EXPECT_FALSE(shown(kPanel + "/Lines/XP"));
    EXPECT_EQ(prefs().getInt("LastReward"), 4);
    const auto stored = RoundTripTime::fromText(prefs().getString("LastRewardTime"));
    ASSERT_TRUE(stored.has_value());
    // Some frames have run since the tap, so the stamp is compared within 100 milliseconds. The
    // same short delay makes the countdown below read 23:59:59 and not 24:00:00.
    EXPECT_LT(std::abs(duration_cast<milliseconds>(*stored - now()).count()), 100);
    EXPECT_EQ(prefs().getInt("DebugTime"), 0);
    EXPECT_EQ(tileStates(), "CCCCNNN");
    EXPECT_FALSE(shown(kClaim));

    // The back key closes the panel first, then the window; the map's sign stays off.
    back();
    EXPECT_FALSE(shown(kPanel));
    EXPECT_EQ(text(kStatus), "Come back in 23:59:59 for your next reward");
    back();
    EXPECT_FALSE(shown(kWindow));
    EXPECT_FALSE(shown(kDailySign));
}

TEST_F(DailyRewards, ASecondClaimOfTheSameDayIsRefusedAndPaysNothing) {
    openWindow();
    RewardCalendar* calendar = window()->calendar.get();
    // Called directly because the window hides its claim button after the first claim, so a second
    // tap could not reach this check.
    calendar->ClaimPrize();
    const int paid = coins();
    calendar->ClaimPrize();
    EXPECT_EQ(coins(), paid);
    EXPECT_EQ(prefs().getInt("LastReward"), 1);
    EXPECT_TRUE(eng::log::contains("Error! The player is trying to claim the same reward twice."));
}

TEST_F(DailyRewards, TheCountdownReachesTheNextDayWhileTheWindowIsOpen) {
    // Claimed at 10:00 yesterday; it is 09:59:00.5 now.
    claimedAgo(1, hrs(24) - seconds(59) - milliseconds(500));
    openWindow();
    // 59.5 seconds are left and the text drops the fraction. The half second also absorbs the
    // frames spent opening the window, so the reading stays at 59, and at 29 after 30 more
    // seconds.
    EXPECT_FALSE(shown(kClaim));
    EXPECT_EQ(text(kStatus), "Come back in 00:00:59 for your next reward");
    driver->runFor(30);
    EXPECT_EQ(text(kStatus), "Come back in 00:00:29 for your next reward");
    // 60.5 seconds in total, one more than was left, so the day opens without the window being
    // closed and opened again.
    driver->runFor(30.5);
    EXPECT_TRUE(shown(kClaim));
    EXPECT_EQ(text(kStatus), "You can claim your reward!");
    EXPECT_EQ(tileStates(), "CANNNNN");
}

TEST_F(DailyRewards, AClaimSurvivesARestartOfTheGame) {
    openWindow();
    ASSERT_TRUE(tapAndSettle(kClaim));
    ASSERT_EQ(prefs().getInt("LastReward"), 1);
    // The old engine is torn down before the new one is built, so no calendar object carries over
    // and the claim has to come back from the preferences. A new engine also needs its content
    // registered again.
    driver.reset();
    driver = std::make_unique<eng::HeadlessDriver>();
    registerContent(driver->engine());
    driver->clock().advance(hours(3));
    openWindow();
    EXPECT_EQ(tileStates(), "CNNNNNN");
    EXPECT_FALSE(shown(kClaim));
    EXPECT_FALSE(shown(kDailySign));
    EXPECT_EQ(coins(), 3000 + 100);
}

TEST_F(DailyRewards, ReturningFromTheBackgroundOnANewDayLightsTheSign) {
    claimedAgo(1, hrs(23));
    openMap();
    EXPECT_FALSE(shown(kDailySign));
    // 23 hours are no whole day, so the sign starts hidden. Two more in the background make 25,
    // and the return has to work out the open day again without a scene load.
    eng::AppLifecycle::instance().enterBackground();
    driver->clock().advance(hours(2));
    eng::AppLifecycle::instance().enterForeground();
    driver->stepFrames(2);
    EXPECT_EQ(RewardCalendar::instance()->availableReward, 2);
    EXPECT_TRUE(shown(kDailySign));
}

TEST_F(DailyRewards, TheSharedCalendarSurvivesSceneChanges) {
    openMap();
    RewardCalendar* shared = RewardCalendar::instance();
    // Living in the persistent scene is what keeps the calendar when the map is loaded a second
    // time; the pointer must then be the same, not that of a second copy.
    EXPECT_EQ(shared->object().scene(), &driver->engine().persistentScene());
    openMap();
    EXPECT_EQ(RewardCalendar::instance(), shared);
}

// The stored text, in a fixed time zone an hour east of UTC.
class RoundTripText : public ::testing::Test {
  protected:
    // The old value is copied into a string before setenv runs, since that call may invalidate the
    // pointer from getenv. Whether TZ was set at all is kept apart from its text.
    void SetUp() override {
        const char* old = std::getenv("TZ");
        saved_ = old ? old : "";
        hadTz_ = old != nullptr;
        // POSIX zone strings count westwards, so -1 means one hour ahead of UTC. The C library
        // takes up the change once tzset is called.
        setenv("TZ", "CET-1", 1);
        tzset();
    }
    // Puts the variable back, or removes it if there was none, and calls tzset again so that later
    // tests in the process do not keep this zone.
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string saved_;
    bool hadTz_ = false;
};

TEST_F(RoundTripText, WritesLocalTimeWithItsOffsetAndReadsBackTheSameInstant) {
    // 1234567 microseconds are 1.234567 seconds. The text has seven decimals, so a 0 is added at
    // the end, and noon UTC is written as 13:00 with +01:00.
    const SystemTime noonUtc = sys_days(year(2027) / 1 / 1) + hours(12) + microseconds(1234567);
    const std::string text = RoundTripTime::toText(noonUtc);
    EXPECT_EQ(text, "2027-01-01T13:00:01.2345670+01:00");
    EXPECT_EQ(RoundTripTime::fromText(text), noonUtc);
    EXPECT_TRUE(std::regex_match(RoundTripTime::toText(SystemTime::clock::now()),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}[+-]\d\d:\d\d)")));
}

TEST_F(RoundTripText, ReadsUtcAndOffsetlessLocalTimesAndRefusesOtherText) {
    const SystemTime noonUtc = sys_days(year(2027) / 1 / 1) + hours(12);
    EXPECT_EQ(RoundTripTime::fromText("2027-01-01T12:00:00.0000000Z"), noonUtc);
    // The offset is subtracted to reach UTC: 07:30 minus -04:30 is 12:00. This also covers offsets
    // with minutes and a time without a fraction.
    EXPECT_EQ(RoundTripTime::fromText("2027-01-01T07:30:00-04:30"), noonUtc);
    EXPECT_EQ(RoundTripTime::fromText("2027-01-01T13:00:00"), noonUtc) << "no offset: local time";
    // Near misses of the format: a month 13, a 30 February that just a calendar check can catch, a
    // space in place of the T, an offset without its colon and a point with no digits after it.
    for (const char* bad :
         {"", "yesterday", "2027-13-01T00:00:00Z", "2027-02-30T00:00:00Z", "2027-01-01 12:00:00Z",
          "2027-01-01T12:00:00+0100", "2027-01-01T12:00:00.Z", "-637000000000000000"})
        EXPECT_FALSE(RoundTripTime::fromText(bad).has_value()) << bad;
}

TEST_F(DailyRewards, AStoredTimeThatCannotBeReadStartsTheCycleOverAndSaysSo) {
    openMap();
    // A day without a readable time cannot be placed in the streak, so the stored 4 is dropped and
    // the calendar acts as if nothing had been claimed.
    prefs().setInt("LastReward", 4);
    prefs().setString("LastRewardTime", "not a time");
    RewardCalendar* calendar = freshCalendar();
    EXPECT_EQ(calendar->availableReward, 1);
    EXPECT_EQ(calendar->lastReward, 0);
    EXPECT_TRUE(eng::log::contains("cannot be read"));
}

}  // namespace
