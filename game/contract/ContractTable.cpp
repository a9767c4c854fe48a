/*
 * Lists, as plain data, the object paths, tags and templates that the built content has to
 * provide. The small helpers at the top make the owners, and paths() and tags() pair each owner
 * with names taken mostly from the shared constant headers. Nothing is looked up or checked here:
 * each call builds a fresh vector and leaves the checking to the caller. A name that a rule starts
 * to read needs its entry added here to be covered.
 */
#include "game/contract/ContractTable.h"

#include "game/contract/NoticePaths.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/RewardPaths.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/contract/UpgradePaths.h"

namespace {

ContractOwner scene(std::string name) {
    return {ContractOwner::Kind::Scene, std::move(name)};
}
// The name stays empty because this owner stands for all customer templates at once.
ContractOwner customers() {
    return {ContractOwner::Kind::Customers, {}};
}
ContractOwner popup(std::string path) {
    return {ContractOwner::Kind::Template, std::move(path)};
}

// "Canvas/Rewards/btnWheel" as it sits in the map's tree.
std::string underCanvas(const char* path) {
    // Cuts off the first seven characters without comparing them, so "Canvas/Rewards/btnWheel"
    // becomes "Rewards/btnWheel". Pass only paths that begin with "Canvas/"; one shorter than that
    // prefix makes substr throw.
    return std::string(path).substr(std::string("Canvas/").size());
}

// The map's reward buttons and the screens they open: the names their rules look up.
void rewardPaths(std::vector<ContractPath>& out) {
    for (const char* button :
         {RewardPaths::MapWheelButton, RewardPaths::MapAchievementsButton, RewardPaths::MapDailyButton,
          RewardPaths::MapVideoButton, RewardPaths::MapSocialButton})
        out.push_back({scene("Map"), underCanvas(button), ObjectKind::Button});
    // Only these two buttons carry a warning sign, and it must sit directly below the button.
    for (const char* signed_ : {RewardPaths::MapAchievementsButton, RewardPaths::MapDailyButton})
        out.push_back(
            {scene("Map"), underCanvas(signed_) + "/" + RewardPaths::WarningSign, ObjectKind::Image});
    out.push_back({scene("Map"), RewardPaths::TopBarXp, ObjectKind::Object});
    const ContractOwner wheel = popup(RewardPaths::FortuneWheel);
    // Sectors count from 1 up to and including WheelSectors. Each name is required twice, once
    // under "Wheel" and once under WheelRewards, so both subtrees need a full set.
    for (int k = 1; k <= RewardPaths::WheelSectors; ++k) {
        out.push_back({wheel, "Wheel/" + RewardPaths::wheelSector(k), ObjectKind::Object});
        out.push_back({wheel, std::string(RewardPaths::WheelRewards) + "/" + RewardPaths::wheelSector(k),
                       ObjectKind::Object});
    }
    out.push_back({wheel, RewardPaths::WheelMessage, ObjectKind::Text});
    const ContractOwner achievements = popup(RewardPaths::Achievements);
    // Rows count from 0, unlike the wheel's sectors. Each row adds six entries, and the slash at
    // the end of the prefix lets the child names be appended directly.
    for (int i = 0; i < RewardPaths::AchievementCount; ++i) {
        const std::string row = RewardPaths::achievementRow(i) + "/";
        out.push_back({achievements, row + RewardPaths::AchievementCoins, ObjectKind::Text});
        out.push_back({achievements, row + RewardPaths::AchievementGems, ObjectKind::Text});
        out.push_back({achievements, row + RewardPaths::AchievementXp, ObjectKind::Text});
        out.push_back({achievements, row + RewardPaths::AchievementClaim, ObjectKind::Button});
        out.push_back({achievements, row + RewardPaths::AchievementClaimed, ObjectKind::Object});
        out.push_back({achievements, row + RewardPaths::AchievementOpen, ObjectKind::Object});
    }
    // DayLines and DayValues are parallel: entry i of one belongs to entry i of the other, so
    // DayValues needs at least as many entries. Each line is required in both the single day tile
    // and the daily rewards screen.
    for (size_t i = 0; i < RewardPaths::DayLines.size(); ++i) {
        const std::string line = std::string(RewardPaths::DayLines[i]) + "/" + RewardPaths::DayValues[i];
        out.push_back({popup(RewardPaths::DayTile), line, ObjectKind::Text});
        out.push_back({popup(RewardPaths::DailyRewards), line, ObjectKind::Text});
    }
    for (const char* value : {RewardPaths::RewardCoinsValue, RewardPaths::RewardGemsValue})
        out.push_back({popup(RewardPaths::SocialRewardPopup), value, ObjectKind::Text});
}

// Gives the scenes "Restaurant1" to "Restaurant4". Both paths() and tags() loop over this list, so
// a further shop scene is covered by raising the bound here.
std::vector<ContractOwner> shops() {
    std::vector<ContractOwner> out;
    for (int r = 1; r <= 4; ++r) out.push_back(scene("Restaurant" + std::to_string(r)));
    return out;
}

}  // namespace

std::string ContractOwner::describe() const {
    switch (kind) {
        case Kind::Scene:
            return "scene " + name;
        case Kind::Template:
            return "template " + name;
        case Kind::Customers:
            return "every customer template";
    }
    // Reached only if kind holds a value outside the enumerators; the switch returns for each of
    // the three.
    return name;
}

// Entries that apply to shops are repeated for each scene, so a name missing from one shop shows
// up as that shop's own entry. The counters, for instance, give two entries for the map and two
// for each of the four shops, ten in all.
std::vector<ContractPath> ContractTable::paths() {
    std::vector<ContractPath> out;
    // Sparks fly to the counters of the top bars.
    out.push_back({scene("Map"), names::coinsImgPath(), ObjectKind::Image});
    out.push_back({scene("Map"), names::gemsImgPath(), ObjectKind::Image});
    // The shops are asked for coins and experience, the map above for coins and gems.
    for (const ContractOwner& shop : shops()) {
        out.push_back({shop, names::coinsImgPath(), ObjectKind::Image});
        out.push_back({shop, names::xpImgPath(), ObjectKind::Image});
    }
    for (const ContractOwner& shop : shops()) {
        // Stations: every cooking item's clock, the pans' no-burn marker, the plates in two halves.
        out.push_back({shop, names::Clock, ObjectKind::Object});
        out.push_back({shop, names::NoBurnMarker, ObjectKind::Image});
        out.push_back({shop, names::DishesRightPath, ObjectKind::Object});
        out.push_back({shop, names::DishesLeftPath, ObjectKind::Object});
        // The combo display, and the continue offer's price.
        out.push_back({shop, names::ComboCount, ObjectKind::Text});
        out.push_back({shop, names::ComboRing, ObjectKind::Image});
        out.push_back({shop, names::ComboStars, ObjectKind::Object});
        out.push_back({shop, names::ComboGold, ObjectKind::Text});
        out.push_back({shop, names::CustomerCostGems, ObjectKind::Text});
    }
    // The order bubble shows up to three groups of dishes; the reaction and its tip above the head.
    for (int group = 1; group <= 3; ++group)
        out.push_back({customers(), names::orderDishPath(group, 1), ObjectKind::Image});
    out.push_back({customers(), names::Reaction, ObjectKind::Image});
    out.push_back({customers(), names::GoldBonusPath, ObjectKind::Text});
    // Popups.
    out.push_back({popup(TemplatePaths::Loading), names::LoadingText, ObjectKind::Text});
    // ObjectKind has no value for a slider, so this asks for a plain object only.
    out.push_back({popup(TemplatePaths::Loading), names::LoadingSlider, ObjectKind::Object});
    out.push_back({popup(TemplatePaths::Levels), names::LevelLocker, ObjectKind::Image});
    out.push_back({popup(TemplatePaths::PrePlay), names::RowNumber, ObjectKind::Text});
    out.push_back({popup(TemplatePaths::PrePlay), names::RowFill, ObjectKind::Image});
    out.push_back({popup(TemplatePaths::LevelUp), names::RewardCoinsPath, ObjectKind::Text});
    out.push_back({popup(TemplatePaths::LevelUp), names::RewardGemsPath, ObjectKind::Text});
    rewardPaths(out);
    out.push_back({popup(NoticePaths::ProgressNoticePopup), NoticePaths::Message, ObjectKind::Text});
    out.push_back({popup(NoticePaths::ProgressNoticePopup), NoticePaths::OkButton, ObjectKind::Button});
    return out;
}

// Three fixed entries, one for the interior scene's background and three for each of the four
// shops: 3 + 1 + 12 = 16.
std::vector<ContractTag> ContractTable::tags() {
    std::vector<ContractTag> out{
        {scene("Map"), Tags::Canvas}, {scene("InteriorUpgrade"), Tags::Canvas}, {customers(), Tags::Player}};
    out.push_back({scene(upgradePaths::InteriorScene), Tags::RestaurantBG});
    for (const ContractOwner& shop : shops()) {
        out.push_back({shop, Tags::Canvas});
        out.push_back({shop, Tags::CookedItem});
        out.push_back({shop, Tags::RestaurantBGinGame});
    }
    return out;
}

// Joins the two headers' own lists and adds the notice popup by hand, as its header keeps no list.
// Nothing removes duplicates, so a path present in both lists would appear twice.
std::vector<std::string> ContractTable::templates() {
    std::vector<std::string> out{TemplatePaths::all.begin(), TemplatePaths::all.end()};
    out.insert(out.end(), RewardPaths::templates.begin(), RewardPaths::templates.end());
    out.push_back(NoticePaths::ProgressNoticePopup);
    return out;
}
