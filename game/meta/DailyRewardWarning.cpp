#include "game/meta/DailyRewardWarning.h"

#include "game/meta/RewardCalendar.h"

void DailyRewardWarning::awake() {
    instance = this;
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
    calendar->CheckRewards();
    warningSign->setActive(calendar->availableReward > 0);
}
