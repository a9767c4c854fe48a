/*
 * Shows the sign while the shared calendar reports an available reward. It asks at start, on
 * return from the background and on refresh, and each time makes sure the calendar is initialized
 * before reading its count.
 */
#include "game/meta/DailyRewardWarning.h"

#include "engine/os/AppLifecycle.h"
#include "game/meta/RewardCalendar.h"

void DailyRewardWarning::awake() {
    instance = this;
    // Back from the background a new day may have opened while the map stayed up.
    eng::AppLifecycle::instance().addListener(*this, [this](bool inBackground) {
        // Going into the background changes nothing, nor does a return while this component is
        // inactive or has no sign.
        if (inBackground || !isActiveAndEnabled() || !warningSign) return;
        RewardCalendar* calendar = RewardCalendar::instance();
        calendar->ensureInitialized();
        calendar->resume();  // whichever of the two hears the return first
        warningSign->setActive(calendar->availableReward > 0);
    });
}

void DailyRewardWarning::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void DailyRewardWarning::start() {
    if (!warningSign) return;
    RewardCalendar* calendar = RewardCalendar::instance();
    calendar->ensureInitialized();
    warningSign->setActive(calendar->availableReward > 0);
}

void DailyRewardWarning::hideWarningSign() {
    if (warningSign) warningSign->setActive(false);
}

void DailyRewardWarning::refresh() {
    if (!warningSign) return;
    RewardCalendar* calendar = RewardCalendar::instance();
    calendar->ensureInitialized();
    // Unlike start, this runs the calendar's check first, then reads the count.
    calendar->CheckRewards();
    warningSign->setActive(calendar->availableReward > 0);
}
