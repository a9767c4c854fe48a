#pragma once
// Named timed callbacks, owned by a component: once after a delay, or repeating with a period. They
// run on game time unless asked for real time, stand still while the time scale is 0, and die with
// their owner. A repeat is rescheduled from its due time, not from when it ran, so it never drifts.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

enum class Clock { Game, Real };

class TimerQueue {
  public:
    struct Timer {
        HandleId owner;
        std::string name;
        double due = 0;
        double period = 0;  // 0 for a one-shot callback
        Clock clock = Clock::Game;
        uint64_t sequence = 0;
        uint64_t scheduledFrame = 0;
        std::function<void()> callback;
        bool cancelled = false;
    };

    void schedule(HandleId owner, std::string name, double delay, double period, Clock clock,
                  std::function<void()> callback, double gameNow, double realNow, uint64_t frame);
    void cancel(HandleId owner, std::string_view name);
    void cancelAll(HandleId owner);
    bool isPending(HandleId owner, std::string_view name) const;
    bool isPending(HandleId owner) const;

    // Fires every due callback in due order; a callback scheduled during this frame waits for the next.
    void fireDue(double gameNow, double realNow, uint64_t frame);
    size_t size() const { return timers_.size(); }

  private:
    static bool ownerAlive(HandleId owner) { return HandleTable::global().resolve(owner) != nullptr; }
    void compact();

    std::vector<Timer> timers_;
    std::vector<size_t> dueScratch_;
    uint64_t nextSequence_ = 1;
    bool firing_ = false;
    std::vector<Timer> scheduledWhileFiring_;
};

}  // namespace eng
