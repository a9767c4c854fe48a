#pragma once
// The daily-reward calendar: which day of the authored list the player may claim now. A day opens
// 24 hours after the previous claim and stays open for up to 6 whole days; 7 or more days away, or
// the end of the list, start the cycle over at day 1. A clock set back by a day or more counts like
// one set forward. Its state is three stored values ("LastRewardTime", "LastReward", "DebugTime"),
// so the calendar can be rebuilt anywhere at any time.
//
//   RewardCalendar* calendar = RewardCalendar::instance();   // the shared one, made if need be
//   calendar->ensureInitialized();
//   if (calendar->availableReward > 0) sign->setActive(true);

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/os/AppLifecycle.h"
#include "engine/os/DeviceClock.h"
#include "game/data/DayReward.h"

class RewardCalendar : public eng::Behaviour {
  public:
    using Span = eng::SystemTime::duration;
    using InitializeListener = std::function<void(bool error, const std::string& message)>;
    using ClaimListener = std::function<void(int day)>;
    struct ListenerId {
        uint64_t value = 0;
    };

    static inline eng::Ref<RewardCalendar> _instance;
    // The registered calendar; else the first one among the loaded objects; else a new object that
    // carries one and survives scene changes.
    static RewardCalendar* instance();

    // The calendar's object survives scene changes (only a root object can).
    bool isSingleton = true;
    // The calendar's clock: the device clock at start and on every return to the app, advanced by
    // the unscaled frame time in between.
    eng::SystemTime now{};
    bool isInitialized = false;
    // The days, day k at k - 1; the loaded calendar file unless a builder points elsewhere.
    const std::vector<DayReward>* rewards = nullptr;
    eng::SystemTime lastRewardTime{};
    int availableReward = 0;  // the day that can be claimed now, 0 for none
    int lastReward = 0;       // the last day claimed (0 once the cycle starts over)
    Span debugTime{};         // the developer's offset

    // The start-up step (clock, offset, first check), once; a sign that reads the calendar before
    // its first frame calls this.
    void ensureInitialized();
    void CheckRewards();
    // Back from the background: the clock is read afresh, then the check runs.
    void resume();
    // Grants the open day through the claim listeners and stores it; a second claim of the same day
    // is refused with a logged error.
    void ClaimPrize();
    // Time until the next day opens (0 or less: it is open).
    Span GetTimeDifference() const;
    // nullptr outside 1 to N.
    const DayReward* GetReward(int day) const;
    int dayCount() const;
    // Forgets every claim.
    void Reset();

    ListenerId addInitializeListener(InitializeListener listener);
    ListenerId addClaimListener(ClaimListener listener);
    void removeListener(ListenerId id);

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    template <class Fn>
    struct Entry {
        uint64_t id;
        Fn fn;
    };
    std::vector<Entry<InitializeListener>> initializeListeners_;
    std::vector<Entry<ClaimListener>> claimListeners_;
    uint64_t nextListener_ = 1;
};
