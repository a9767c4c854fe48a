// Renders the map's reward screens to PNG, for looking at what a change draws:
//   reward_screenshots OUT_FOLDER [WIDTHxHEIGHT]
// writes the map with its reward dock and signs, the fortune wheel at rest and after a prize, the
// achievements in all three button states, the calendar with a claimable day, with its tiles in all
// three states, with its countdown and after a claim, the free-coins video popup, and the social rewards
// popup with its reward popup.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/art/GameArt.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/os/AddressOpener.h"
#include "engine/render/Screenshot.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "game/contract/RewardPaths.h"
#include "game/meta/spinner.h"
#include "game/progress/RoundTripTime.h"
#include "game/ui/CameraController.h"
#include "tools/autoplay/ToolContent.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

using Setup = std::function<void(eng::HeadlessDriver&)>;

// Passed to shoot() as its store step, so the values are in place before the map loads. Goals 0
// and 11 are marked as collected with a 2, and the coin and customer totals give the others
// progress to show.
void achievementsUnderWay() {
    eng::PreferenceStore& p = eng::PreferenceStore::instance();
    p.setInt("currentRestaurant", 1);
    p.setInt("currentRestaurantLevel", 12);
    p.setInt("Restaurant1_totalCoins", 3400);
    p.setInt("Restaurant1_totalCustomers", 120);
    p.setInt("Achievement_0", 2);
    p.setInt("Achievement_11", 2);
}

// Takes one picture from a new store and driver, so a claim or spin in one cannot show in the
// next. The store step prepares saved values before the map loads and the play step acts on the
// loaded map; either may be null, which leaves that stage out.
bool shoot(int w, int h, const std::string& out, const std::function<void()>& store, const Setup& play) {
    eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
    TutorialPlayer::skipAllLessons();  // the reward screens as a player past the map's lesson sees them
    // Replaced before anything is tapped, because the social picture presses an action button that
    // may ask for an address to be opened.
    eng::AddressOpener::install(std::make_unique<eng::RecordingAddressOpener>());
    eng::HeadlessDriver driver;
    driver.engine().screen() = {w, h, 1.0f};
    CameraController::addTo(driver.engine());  // as the game fits the screen
    registerContent(driver.engine());
    // Runs after the driver is built, since some setups work out claim times from its clock, and
    // before the load, so that the map starts from these values.
    if (store) store();
    driver.loadScene("Map");
    driver.stepFrames(2);
    if (play) play(driver);
    driver.stepFrames(2);
    const bool ok = eng::renderScreenshot(driver.engine(), w, h, out, &gameArt());
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", out.c_str());
    return ok;
}

// Builds a play step that taps the paths in order and then lets time run. The paths are copied
// into strings held by the closure, because the array behind an initializer list does not outlive
// the expression that made it.
Setup taps(std::initializer_list<const char*> paths, double after = 0.5) {
    std::vector<std::string> list(paths.begin(), paths.end());
    return [list, after](eng::HeadlessDriver& d) {
        for (const std::string& p : list) {
            // A tap that misses is reported but does not fail the picture, so the image may show
            // an earlier screen than its name says.
            if (!d.tap(p)) std::fprintf(stderr, "could not tap %s\n", p.c_str());
            d.stepFrames(2);
        }
        d.runFor(after);
    };
}

// Returns null while the wheel is not on the canvas or has no spinner on it. Callers look it up
// afresh at each check, as it appears only after the map's wheel button is tapped.
spinner* wheelOf(eng::HeadlessDriver& d) {
    eng::SceneObject* o =
        d.engine().find(std::string(RewardPaths::WheelOnCanvas) + "/Card/WheelHolder/Wheel");
    return o ? o->getComponent<spinner>() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: reward_screenshots OUT_FOLDER [WIDTHxHEIGHT]\n");
        return 64;
    }
    int w = 1280, h = 720;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) return 64;
    if (!loadToolContent()) return 1;
    const std::string dir = argv[1];
    // With neither step given, this is the map of a brand-new game whose lessons are done.
    bool ok = shoot(w, h, dir + "/map_rewards.png", nullptr, nullptr);
    // Everything claimed: day 1 an hour ago by the driver's clock, the first goal collected.
    ok = shoot(
             w, h, dir + "/map_no_signs.png",
             [] {
                 eng::PreferenceStore& p = eng::PreferenceStore::instance();
                 p.setInt("Achievement_0", 2);
                 // One day claimed an hour ago leaves the next one still locked, so the daily
                 // reward has nothing to announce.
                 p.setInt("LastReward", 1);
                 p.setString("LastRewardTime", RoundTripTime::toText(eng::DeviceClock::instance().now() -
                                                                     std::chrono::hours(1)));
             },
             nullptr) &&
         ok;
    ok = shoot(w, h, dir + "/wheel_rest.png", nullptr,
               [](eng::HeadlessDriver& d) {
                   d.tap(RewardPaths::MapWheelButton);
                   // Waits for the wheel to exist and for its multiplier to fall to zero or below,
                   // instead of guessing a delay. The 60 bounds the wait, and the picture is taken
                   // even if the wheel has not come to rest by then.
                   d.runUntil(
                       [&] {
                           spinner* s = wheelOf(d);
                           return s && s->multiplier <= 0;
                       },
                       60);
                   d.runFor(0.2);
               }) &&
         ok;
    // Each shoot() comes before "&& ok", so the remaining pictures are still made after a failure.
    ok = shoot(w, h, dir + "/wheel_prize.png", nullptr,
               [](eng::HeadlessDriver& d) {
                   d.tap(RewardPaths::MapWheelButton);
                   d.stepFrames(2);
                   d.tap(std::string(RewardPaths::WheelOnCanvas) + "/Card/btnSpin");
                   // The popup's appearance is the sign that the spin has ended, so this works
                   // however long the wheel turns, up to the limit of 60. The short run after it
                   // gives the popup time to come in.
                   d.runUntil(
                       [&] {
                           return d.engine().find(std::string(RewardPaths::WheelOnCanvas) +
                                                  "/Card/CongratsPopup");
                       },
                       60);
                   d.runFor(0.3);
               }) &&
         ok;
    ok = shoot(w, h, dir + "/wheel_spinning.png", nullptr,
               [](eng::HeadlessDriver& d) {
                   d.tap(RewardPaths::MapWheelButton);
                   d.stepFrames(2);
                   d.tap(std::string(RewardPaths::WheelOnCanvas) + "/Card/btnSpin");
                   // The same taps as for the prize, but with a fixed 2.5 seconds in place of the
                   // wait for the popup, to catch the wheel on its way.
                   d.runFor(2.5);
               }) &&
         ok;
    ok = shoot(w, h, dir + "/achievements.png", achievementsUnderWay,
               taps({RewardPaths::MapAchievementsButton})) &&
         ok;
    // A fresh store holds no earlier claim, so the first day can be claimed at once. The next two
    // pictures start from the same state and go one tap further each.
    ok = shoot(w, h, dir + "/daily_claimable.png", nullptr, taps({RewardPaths::MapDailyButton})) && ok;
    ok = shoot(w, h, dir + "/daily_claimed_panel.png", nullptr,
               taps({RewardPaths::MapDailyButton, "Canvas/DailyRewards/Card/buttonClaim"})) &&
         ok;
    // Closing the reward panel uncovers the calendar after the claim, which is where the countdown
    // shows.
    ok = shoot(w, h, dir + "/daily_countdown.png", nullptr,
               taps({RewardPaths::MapDailyButton, "Canvas/DailyRewards/Card/buttonClaim",
                     "Canvas/DailyRewards/Card/panelReward/buttonCloseReward"})) &&
         ok;
    // Days 1 to 3 claimed, the last a day ago: the tiles in all three states.
    ok = shoot(
             w, h, dir + "/daily_three_states.png",
             [] {
                 eng::PreferenceStore& p = eng::PreferenceStore::instance();
                 p.setInt("LastReward", 3);
                 // 25 hours is an hour past a full day, so day 4 can be claimed while days 1 to 3
                 // stay claimed and the later ones wait. With 23 hours, no tile would be
                 // claimable.
                 p.setString("LastRewardTime", RoundTripTime::toText(eng::DeviceClock::instance().now() -
                                                                     std::chrono::hours(25)));
             },
             taps({RewardPaths::MapDailyButton})) &&
         ok;
    ok = shoot(w, h, dir + "/video.png", nullptr, taps({RewardPaths::MapVideoButton})) && ok;
    ok = shoot(w, h, dir + "/social.png", nullptr, taps({RewardPaths::MapSocialButton})) && ok;
    // The action button lies on the popup opened by the first tap, so the two paths cannot change
    // places.
    ok = shoot(w, h, dir + "/social_reward.png", nullptr,
               taps({RewardPaths::MapSocialButton, "Canvas/FBFree/Card/Like/btnAction"})) &&
         ok;
    return ok ? 0 : 1;
}
