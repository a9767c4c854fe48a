/*
 * Works out which reward day is open from the stored claim time and day, and records new claims.
 * ensureInitialized reads the clock and the stored offset first, because CheckRewards needs both;
 * after that update carries the clock forward frame by frame. ClaimPrize pays nothing itself: its
 * claim listeners do, inside the same store transaction that records the day. CheckRewards then
 * derives the open day again from what was stored.
 */
#include "game/meta/RewardCalendar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "engine/time/Time.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/RoundTripTime.h"

namespace {
using namespace std::chrono;
using Hours = duration<double, std::ratio<3600>>;
}  // namespace

RewardCalendar* RewardCalendar::instance() {
    if (_instance) return _instance.get();
    eng::Engine& engine = eng::Engine::current();
    RewardCalendar* found = nullptr;
    engine.forEachObject(
        [&](eng::SceneObject& o) {
            if (!found) found = o.getComponent<RewardCalendar>();
        },
        false);
    if (found) {
        _instance = found;
        return found;
    }
    eng::SceneObject* holder = engine.create("RewardCalendar");
    auto* calendar = holder->addComponent<RewardCalendar>();
    // Set here as well as in awake, so a second call before the object wakes finds this calendar
    // and does not create another.
    _instance = calendar;  // also when the engine is building and wakes it later
    return calendar;
}

void RewardCalendar::awake() {
    if (!_instance) _instance = this;
    if (isSingleton && !object().parent()) eng::Engine::current().dontDestroyOnLoad(&object());
    // Coming back from the background the device clock may have moved any amount.
    eng::AppLifecycle::instance().addListener(*this, [this](bool inBackground) {
        if (inBackground)
            CheckRewards();
        else
            resume();
    });
}

void RewardCalendar::ensureInitialized() {
    if (isInitialized) return;
    // A list set by a builder is kept. Only the pointer is held, so the list must outlive the
    // calendar.
    if (!rewards && DailyRewardList::instance) rewards = &DailyRewardList::instance->rewards;
    now = eng::DeviceClock::instance().now();
    // Set before the listeners run, so one that calls ensureInitialized again returns at once.
    isInitialized = true;
    debugTime =
        duration_cast<Span>(hours(eng::PreferenceStore::instance().getInt(PreferenceKeys::DebugTime)));
    CheckRewards();
    // The listeners are called this one time; one added later gets no call and has to read the
    // calendar itself.
    auto listeners = initializeListeners_;  // a listener may unsubscribe
    for (auto& l : listeners) l.fn(false, "");
}

void RewardCalendar::start() {
    ensureInitialized();
}

void RewardCalendar::resume() {
    now = eng::DeviceClock::instance().now();
    CheckRewards();
}

void RewardCalendar::update() {
    // Unscaled time keeps the countdown going when the game's time scale is changed or stopped.
    if (isInitialized) now += duration_cast<Span>(duration<double>(eng::Time::unscaledDeltaTime()));
}

void RewardCalendar::onDestroy() {
    // A second calendar that goes away must not unregister the shared one.
    if (_instance.get() == this) _instance = nullptr;
}

int RewardCalendar::dayCount() const {
    return rewards ? static_cast<int>(rewards->size()) : 0;
}

const DayReward* RewardCalendar::GetReward(int day) const {
    if (day < 1 || day > dayCount()) return nullptr;
    return &(*rewards)[static_cast<size_t>(day - 1)];
}

void RewardCalendar::CheckRewards() {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    const std::string stored = store.getString(PreferenceKeys::LastRewardTime);
    lastReward = store.getInt(PreferenceKeys::LastReward);
    if (stored.empty()) {
        availableReward = 1;
        return;
    }
    const auto parsed = RoundTripTime::fromText(stored);
    if (!parsed) {
        // Only the calendar writes the key; text it cannot read starts the cycle over.
        eng::log::warning("The last claim time \"" + stored + "\" cannot be read; the calendar starts over");
        availableReward = 1;
        lastReward = 0;
        return;
    }
    lastRewardTime = *parsed;
    // The offset is added to the clock, so a developer's extra 24 hours look like a real day gone
    // by.
    const double elapsedHours = duration_cast<Hours>(now + debugTime - lastRewardTime).count();
    eng::log::info(" Last claim was " + std::to_string(static_cast<long long>(std::trunc(elapsedHours))) +
                   " hours ago.");
    // Whole days, whatever the sign: 23.9 hours give 0 and nothing opens, 24 give 1, 167 give 6
    // and the next day is still open, 168 give 7 and the cycle restarts. A clock set back 30 hours
    // gives 1.
    const auto days = static_cast<long long>(std::trunc(std::fabs(elapsedHours) / 24));
    if (days == 0) {
        availableReward = 0;
    } else if (days <= 6) {
        // Past the last day (or a list that has since grown shorter) the cycle is complete.
        if (dayCount() > 0 && lastReward >= dayCount()) {
            // With 7 days in the list and day 7 claimed, day 1 opens again. Setting lastReward to
            // 0 changes memory only; the stored day stays until the next claim overwrites it.
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
            eng::log::info(" Player can claim prize " + std::to_string(availableReward));
        }
    } else {
        availableReward = 1;
        lastReward = 0;
        eng::log::info(" Prize reset ");
    }
}

void RewardCalendar::ClaimPrize() {
    if (availableReward > 0) {
        const int day = availableReward;
        // The grant and the claimed day are one action: a crash leaves both or neither.
        eng::StoreTransaction claiming;
        // The copy lets a listener unsubscribe while the loop runs.
        auto listeners = claimListeners_;
        for (auto& l : listeners) l.fn(day);
        eng::log::info("Claimed the reward of day " + std::to_string(day));
        eng::PreferenceStore& store = eng::PreferenceStore::instance();
        store.setInt(PreferenceKeys::LastReward, day);
        store.setString(PreferenceKeys::LastRewardTime, RoundTripTime::toText(now + debugTime));
        // The claim time above includes the offset, so the offset must be kept with it. If a
        // 24-hour offset were lost on restart, the claim would seem to lie a day ahead, and its
        // absolute distance would open the next day at once.
        store.setInt(PreferenceKeys::DebugTime, static_cast<int>(duration_cast<hours>(debugTime).count()));
    } else {
        eng::log::error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

RewardCalendar::Span RewardCalendar::GetTimeDifference() const {
    // The same as claim time plus 24 hours minus the shifted clock: a claim 20 hours ago with a
    // 3-hour offset leaves 1 hour.
    return (lastRewardTime - now) - debugTime + duration_cast<Span>(hours(24));
}

// Deletes the stored values only; the members keep theirs, so the caller clears debugTime and runs
// CheckRewards.
void RewardCalendar::Reset() {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    store.deleteKey(PreferenceKeys::LastRewardTime);
    store.deleteKey(PreferenceKeys::LastReward);
    store.deleteKey(PreferenceKeys::DebugTime);
}

RewardCalendar::ListenerId RewardCalendar::addInitializeListener(InitializeListener listener) {
    initializeListeners_.push_back({nextListener_, std::move(listener)});
    // Both kinds of listener draw on one counter that starts at 1, so an id fits a single entry
    // and a default ListenerId of 0 matches none.
    return {nextListener_++};
}

RewardCalendar::ListenerId RewardCalendar::addClaimListener(ClaimListener listener) {
    claimListeners_.push_back({nextListener_, std::move(listener)});
    return {nextListener_++};
}

void RewardCalendar::removeListener(ListenerId id) {
    std::erase_if(initializeListeners_, [&](const auto& e) { return e.id == id.value; });
    std::erase_if(claimListeners_, [&](const auto& e) { return e.id == id.value; });
}
