/*
 * Turns one button into a level entry: start derives the level's record keys, then showLevelStats
 * lights the stars or raises the lock. The lock object's active state is the only locked flag, so
 * what the player sees and what startLevel obeys cannot differ. A tap on a locked button shakes
 * it; otherwise the level is stored and its shop scene loaded.
 */
#include "game/flow/LevelSelect.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"

namespace {
void setShown(eng::SceneObject* parent, const char* path, bool shown) {
    if (eng::SceneObject* o = parent->find(path)) o->setActive(shown);
}
}  // namespace

void LevelSelect::start() {
    restaurant_ = LevelsSet::getCurrentRestaurant();
    level_ = LevelsSet::numberInName(object().name());
    currentLevel = PreferenceKeys::levelRecord(restaurant_, level_);
    // Level 1 yields a key for level 0 here; showLevelStats rules out level 1 before it looks that
    // key up.
    previousLevel = PreferenceKeys::levelRecord(restaurant_, level_ - 1);
    showLevelStats();
}

void LevelSelect::showLevelStats() {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    // A level with its own record returns early, so it is not locked even if the record before it
    // is missing.
    if (store.hasKey(currentLevel)) {
        const std::vector<int32_t> record = IntArrayPrefs::getIntArray(currentLevel);
        // The stars are the record's second entry; a shorter record shows none.
        const int stars = record.size() > 1 ? record[1] : 0;
        for (int i = 1; i <= stars && i <= 3; ++i)
            setShown(&object(), ("stars/star" + std::to_string(i)).c_str(), true);
        return;
    }
    if (currentLevel != PreferenceKeys::levelRecord(restaurant_, 1) && !store.hasKey(previousLevel)) {
        setShown(&object(), names::LevelLocker, true);
        setShown(&object(), "leveltext", false);
    }
}

bool LevelSelect::locked() const {
    const eng::SceneObject* locker = object().find(names::LevelLocker);
    return locker && locker->activeSelf();
}

std::string LevelSelect::lockedText(int level) {
    return "Level " + std::to_string(level) + " opens when you win level " + std::to_string(level - 1);
}

void LevelSelect::shake() {
    constexpr float kSeconds = 0.4f;
    constexpr float kReach = 0.12f;  // scene units
    constexpr float kSwings = 3;
    // A tap during a shake must keep the first resting place: reading x again in mid-swing would
    // leave the button displaced for good.
    if (!shaking_) restX_ = object().localPosition().x;
    shaking_ = true;
    eng::tween::cancel(object());
    eng::Ref<LevelSelect> self(this);
    eng::tween::value(object(), 0, 1, kSeconds, [self](float t) {
        if (!self) return;
        eng::Vec3 at = self->object().localPosition();
        // Three full sine swings that fade out: t = 1/12 gives 0.12 * 11/12 = 0.11 units, and t =
        // 1 gives 0.
        at.x = self->restX_ + kReach * (1 - t) * std::sin(t * kSwings * 2 * std::numbers::pi_v<float>);
        self->object().setLocalPosition(at);
    }).onComplete([self] {
        if (!self) return;
        eng::Vec3 at = self->object().localPosition();
        at.x = self->restX_;
        self->object().setLocalPosition(at);
        self->shaking_ = false;
    });
}

void LevelSelect::startLevel() {
    // A second tap while the shop is loading must not start a second load.
    if (loading_) return;
    SoundManager::instance()->SoundButtonClick();
    if (locked()) {
        shake();
        if (eng::Text* hint = lockedHint.get()) hint->text = lockedText(level_);
        return;
    }
    loading_ = true;
    LevelsSet::SetCurrentRestaurantLevel(level_);
    startRoutine(GlobalFunctions::LoadNewScene("Restaurant" + std::to_string(restaurant_)));
}
