/*
 * Fills each achievement row with its reward, shows the button that fits its stored state, and
 * pays claims. A row's name serves twice: whole, it is the key in the store, and the number in it
 * picks the reward. The rows are drawn once at start, and a claim then changes only its own row. A
 * claim goes from the state check to the store, the pay and last the visual effects.
 */
#include "game/meta/Achievements.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/contract/RewardPaths.h"
#include "game/data/GameConstant.h"
#include "game/meta/AchievementWarning.h"
#include "game/meta/RewardSparks.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"

namespace {

// A row that lacks the path or a Text on it is left as it is.
void setText(eng::SceneObject& row, const char* path, int value) {
    if (eng::SceneObject* o = row.find(path))
        if (auto* t = o->getComponent<eng::Text>()) t->text = std::to_string(value);
}

void showOnly(eng::SceneObject& row, const char* shown) {
    // The names are compared as text; comparing the raw pointers would not be reliable. At most
    // one of the three buttons stays visible.
    for (const char* name :
         {RewardPaths::AchievementClaim, RewardPaths::AchievementClaimed, RewardPaths::AchievementOpen})
        if (eng::SceneObject* b = row.find(name)) b->setActive(std::string_view(name) == shown);
}

}  // namespace

void Achievements::onEnable() {
    instance = this;
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    currentRestaurantLevel = LevelsSet::getCurrentLevelRestaurant();
}

void Achievements::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void Achievements::start() {
    ProcessAchievements();
}

void Achievements::ProcessAchievements() {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    // Stops at the shorter of the two lists, so extra rows or extra rewards are ignored.
    for (size_t i = 0; i < AchievementsArray.size() && i < GameConstant::AchievementList.size(); ++i) {
        eng::SceneObject* row = AchievementsArray[i].get();
        if (!row) continue;
        // The entry's order is coins, gems, experience, and processClaim pays by the same
        // positions.
        const auto& reward = GameConstant::AchievementList[i];
        setText(*row, RewardPaths::AchievementCoins, reward[0]);
        setText(*row, RewardPaths::AchievementGems, reward[1]);
        setText(*row, RewardPaths::AchievementXp, reward[2]);
        const std::string& key = row->name();
        // The key's absence means open, since the checks write only 1 and a claim writes 2. Any
        // stored value other than 1 shows as claimed.
        if (!store.hasKey(key))
            showOnly(*row, RewardPaths::AchievementOpen);
        else if (store.getInt(key) == 1)
            showOnly(*row, RewardPaths::AchievementClaim);
        else
            showOnly(*row, RewardPaths::AchievementClaimed);
    }
}

void Achievements::processClaim(eng::SceneObject& CurrentButton) {
    // The button must be a direct child of its row, because the row's name supplies both the key
    // and the number.
    eng::SceneObject* row = CurrentButton.parent();
    if (!row) return;
    const int i = LevelsSet::numberInName(row->name());
    // A negative or too large number ends the claim before anything is written or paid.
    if (i < 0 || i >= static_cast<int>(GameConstant::AchievementList.size())) return;
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    // Only a reached, unclaimed goal pays: a second tap before the button hides cannot pay again.
    if (store.getInt(row->name()) != 1) {
        eng::log::warning(row->name() + " is not waiting to be claimed");
        return;
    }
    // The state and the pay are one action: a crash leaves both or neither.
    eng::StoreTransaction claiming;
    // Marked as claimed before the pay, within the same transaction.
    store.setInt(row->name(), 2);
    const auto& reward = GameConstant::AchievementList[static_cast<size_t>(i)];
    eng::log::info("Achievement " + std::to_string(i) + " claimed: " + std::to_string(reward[0]) +
                   " coins, " + std::to_string(reward[1]) + " gems, " + std::to_string(reward[2]) + " XP");
    GlobalFunctions::AddCoins(reward[0]);
    GlobalFunctions::AddGems(reward[1]);
    GlobalFunctions::AddGameXP(reward[2]);
    coinsGemsEffect(CurrentButton);
}

void Achievements::coinsGemsEffect(eng::SceneObject& CurrentButton) {
    // Sparks and sound need the map's top bar; the button change below happens without it as well.
    if (TopMenuMap::instance) {
        RewardSparks::fly(RewardPaths::CoinEffect, CurrentButton, RewardPaths::topBarCoins().c_str());
        RewardSparks::fly(RewardPaths::XpEffect, CurrentButton, RewardPaths::TopBarXp);
        RewardSparks::fly(RewardPaths::GemsEffect, CurrentButton, RewardPaths::topBarGems().c_str());
        SoundManager::instance()->Sound_cash();
    }
    // Swaps the buttons by hand, as ProcessAchievements is not run again after a claim.
    CurrentButton.setActive(false);
    if (eng::SceneObject* row = CurrentButton.parent())
        if (eng::SceneObject* ok = row->find(RewardPaths::AchievementClaimed)) ok->setActive(true);
}

void Achievements::closeAchievements() {
    SoundManager::instance()->SoundButtonClick();
    // The stored states already include claims made on this screen, so the sign goes out if the
    // last one was taken.
    if (AchievementWarning::instance) AchievementWarning::instance->refresh();
    eng::destroy(&object());
}
