/*
 * Runs a kitchen clock as two phases over one counter. update advances _timeCook and the dial by
 * the same step; when the counter reaches _timeNum, endCooking sets isDone and restarts it, and
 * the second run ends in endBurnCountdown. _foodOption decides whether the clock stays for that
 * second run or hides. Hiding the object ends a cycle, and the next activation starts a fresh one
 * in onEnable.
 */
#include "game/level/CookingTimer.h"

#include <algorithm>

#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundKeys.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/data/InteriorUpgradeDB.h"
#include "game/level/GameTopBar.h"
#include "game/level/RestaurantManager.h"
#include "game/level/TappableDish.h"
#include "game/level/TappableItems.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredRange.h"
#include "game/tutorial/TutorialController.h"

namespace {

constexpr int kNoBurnLevelType = 3;

void setSprite(const eng::Ref<eng::Image>& image, const char* sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void CookingTimer::getCurrentInteriorLevels() {
    TablesLvl = StoredRange::decorLevel(InteriorType::Tables, GameSetting::currentRestaurant);
    // Without the catalogue this stays null, and onEnable then takes no time off.
    tablesTimeInfo = InteriorUpgradeDB::instance
                         ? &InteriorUpgradeDB::instance->getInteriorUpgrade(LevelsSet::getCurrentRestaurant(),
                                                                            InteriorType::Tables, TablesLvl)
                         : nullptr;
}

void CookingTimer::loadPictures(const PictureSet& set) {
    setSprite(imgClock, set.frame);
    setSprite(imgClockEmpty, set.empty);
    setSprite(imgClockFull, set.full);
}

void CookingTimer::setFill(float amount) {
    // An overshooting last step is clamped to 1; update takes a full dial as the cue for the done
    // sound.
    fill_ = std::clamp(amount, 0.0f, 1.0f);
    if (imgClockFull) imgClockFull->setFillAmount(fill_);
}

void CookingTimer::playOnce(const eng::AudioClip& clip, bool loop) {
    // With no source or no clip, whatever is already playing goes on.
    if (!audio || clip.empty()) return;
    audio->setClip(clip);
    audio->setLoop(loop);
    audio->setVolume(SettingSoundMusic::volumSound);
    audio->play();
}

void CookingTimer::fadeFood(bool visible) {
    if (!imgFood) return;
    // Hides by alpha alone, so the image object stays active; any other tint is replaced with
    // white.
    imgFood->color = eng::Color{1, 1, 1, visible ? 1.0f : 0.0f};
}

// A new cycle: each activation of the clock cooks anew; the decor and booster reductions apply once.
void CookingTimer::onEnable() {
    isDone = false;
    _timeCook = 0;
    setFill(0);
    doneSoundPlayed_ = false;
    getCurrentInteriorLevels();
    // The cut is made in _timeNum itself, which outlives the cycle: with 5 seconds and an
    // extratime of 1, a second cut would leave 3 instead of 4.
    if (!tablesApplied_) {
        if (tablesTimeInfo) _timeNum -= tablesTimeInfo->extratime;
        tablesApplied_ = true;
    }
    if (GameSetting::fastCookBoostActive) {
        // The pictures are set in each boosted cycle because endCooking swaps them; only the time
        // cut is guarded by the flag.
        loadPictures(kFastCook);
        if (!fastCookEnabled) {
            _timeNum -= kFastCookSeconds;
            fastCookEnabled = true;
        }
    }
    playOnce(sound_cooking, true);
    if (_cookEffect) _cookEffect->setActive(true);
    // The food turns transparent and its parent pan shows PanNewImg until showCooked puts both
    // back. Both pictures must be set, or neither step happens.
    if (withCustomFadeEffect && !PanInitialImg.empty() && !PanNewImg.empty()) {
        fadeFood(false);
        if (imgFood && imgFood->object().parent())
            if (auto* pan = imgFood->object().parent()->getComponent<eng::Image>()) pan->sprite = PanNewImg;
    }
}

// Leaves _timeNum and the object's active state alone, so earlier time cuts survive a reset.
void CookingTimer::ResetTimer() {
    isDone = false;
    isBurned = false;
    _timeCook = 0;
    setFill(0);
    doneSoundPlayed_ = false;
    fadeFood(true);
    loadPictures(kCooking);
}

bool CookingTimer::onPlate() const {
    eng::SceneObject* parent = object().parent();
    return parent && parent->getComponent<TappableDish>();
}

void CookingTimer::update() {
    // In any state but isPlaying both phases stand still, and the sound waits with them.
    if (GameSetting::_gameState != GameState::isPlaying) {
        if (audio) audio->pause();
        return;
    }
    if (audio) audio->resume();

    // The speed-up covers cooking only: at 5 times, a 5-second item cooks in 1 second but still
    // has 5 seconds before it burns.
    const float speed = (!isDone && fasterTimingBeforeDone) ? kFasterBeforeDone : 1.0f;
    const float dt = eng::Time::deltaTime() * speed;
    _timeCook += dt;
    // Each step adds its share of the whole, so 0.02 s of a 4-second cook adds 0.005. A time cut
    // down to zero or less fills the dial at once instead of dividing by it.
    setFill(fill() + (_timeNum > 0 ? dt / _timeNum : 1.0f));
    // The flag limits the sound to one play per run of the dial; endCooking clears it for the
    // second run.
    if (fill() >= 1.0f && !doneSoundPlayed_) {
        playOnce(sound_done, false);
        doneSoundPlayed_ = true;
    }
    if (_timeCook >= _timeNum) {
        if (!isDone)
            endCooking();
        else
            endBurnCountdown();
    }
}

void CookingTimer::revealOnParent(bool all) {
    eng::SceneObject* parent = object().parent();
    TappableItems* items = parent ? parent->getComponent<TappableItems>() : nullptr;
    if (!items) return;
    if (all)
        items->showAllItems();
    else
        items->showSingleItems();
}

void CookingTimer::endCooking() {
    // Starting from zero gives the burn countdown the full _timeNum again.
    _timeCook = 0;
    loadPictures(kBurn);
    setFill(0);
    doneSoundPlayed_ = false;
    isDone = true;
    switch (_foodOption) {
        case FoodOption::Drinks:
            // Replaces the burn pictures loaded above; isDone stays true for a drink.
            loadPictures(kCooking);
            object().setActive(false);
            break;
        case FoodOption::FoodWithChildren:
        case FoodOption::ShowAllChildren:
            // Also clears the isDone set above, so these stations end the cycle as not done, ready
            // to produce again.
            ResetTimer();
            revealOnParent(_foodOption == FoodOption::ShowAllChildren);
            object().setActive(false);
            break;
        case FoodOption::CookedFood:
            break;
    }
    // Runs for every food option, even when the clock has just been hidden.
    showCooked();
    // With the no-burn booster an item on a pan stays ready for as long as it waits.
    if (GameSetting::burnBoostActive && !onPlate()) object().setActive(false);
}

void CookingTimer::showCooked() {
    if (foodToReplaceWhenCooked)
        if (auto* img = foodToReplaceWhenCooked->getComponent<eng::Image>())
            img->sprite = imgToReplaceWhenCooked;
    if (_cookEffect && _hideCookEffect) _cookEffect->setActive(false);
    if (withCustomFadeEffect && !PanInitialImg.empty() && !PanNewImg.empty()) {
        fadeFood(true);
        if (imgFood && imgFood->object().parent())
            if (auto* pan = imgFood->object().parent()->getComponent<eng::Image>())
                pan->sprite = PanInitialImg;
    }
}

void CookingTimer::finishForGood() {
    // Something still cooking is ready at once, with its cooked look, so it can be moved on.
    if (!isDone) {
        // Does not go through endCooking, which would also reveal items on the parent or begin the
        // burn countdown.
        _timeCook = 0;
        isDone = true;
        showCooked();
    }
    object().setActive(false);
}

void CookingTimer::endBurnCountdown() {
    // Under a plate the item cannot burn: the clock stays active and this returns on each later
    // frame.
    if (isBurned || onPlate()) return;
    // In the tutorial the clock just hides, with no penalty, unless bypassTutorialTimer asks for a
    // real burn.
    if (TutorialController::isTutorial) {
        if (bypassTutorialTimer) burn();
        object().setActive(false);
        return;
    }
    burn();
    // Comes after burn, so foodBurned already counts this item when the level is judged.
    if (GameSetting::levelType == kNoBurnLevelType)
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->checkGameWinGameLose();
    object().setActive(false);
    if (_foodOption == FoodOption::CookedFood && _cookEffect && _hideCookEffect)
        _cookEffect->setActive(false);
}

void CookingTimer::burn() {
    SoundManager::PlaySound(&object(), SoundKeys::GarbageThrow);
    isBurned = true;
    ++burns;
    GameSetting::foodBurned += 1;
    // This call resets the clock, so isBurned is false again on return while burns keeps the
    // count.
    showMinusCoin();
}

void CookingTimer::showMinusCoin() {
    if (eng::SceneObject* marker = MinusCoin.get()) {
        // Each burn rises from the marker's own place, not from where the last one ended.
        if (!minusCoinRestKnown_) {
            minusCoinRest_ = marker->localPosition();
            minusCoinRestKnown_ = true;
        }
        // A rise still running would go on moving the marker, and its completion would hide it in
        // the middle of the new one.
        eng::tween::cancel(*marker);
        marker->setLocalPosition(minusCoinRest_);
        marker->setActive(true);
        eng::Ref<eng::SceneObject> ref(marker);
        eng::tween::move(*marker, marker->position() + eng::Vec3{0, kMinusCoinRise, 0}, kMinusCoinSeconds)
            .ease(eng::Ease::OutQuad)
            .onComplete([ref] {
                if (ref) ref->setActive(false);
            });
    }
    ResetTimer();
    // The total may drop below zero here; the bar's update raises it back to 0.
    GameSetting::Current_Coins -= GameConstant::BURN_FOOD_VALUE;
    SoundManager::instance()->SoundRecycleBin();
    if (GameTopBar* bar = GameTopBar::instance.get()) bar->updateProgressCoin();
    // Burned food leaves the pan at once, so the pan is free again.
    if (imgFood) imgFood->object().setActive(false);
}
