/*
 * Keeps named callbacks with absolute due times and fires those that have come due. fireDue()
 * collects the indices of ready timers, sorts them, calls them, and then merges newly scheduled
 * timers and removes dead ones. Cancelling just sets a flag, so callbacks may schedule and cancel
 * freely while those indices are in use.
 */
#include "engine/time/TimerQueue.h"

#include <algorithm>
#include <cassert>

namespace eng {

void TimerQueue::schedule(HandleId owner, std::string name, double delay, double period, Clock clock,
                          std::function<void()> callback, double gameNow, double realNow, uint64_t frame) {
    assert(period >= 0 && "timer period must not be negative");
    // The due time is measured on the timer's own clock, and a negative delay counts as zero.
    double now = clock == Clock::Game ? gameNow : realNow;
    Timer t{owner,           std::move(name), now + std::max(0.0, delay), period, clock,
            nextSequence_++, frame,           std::move(callback)};
    // Never grow the list we are walking: new timers join after the walk.
    if (firing_)
        scheduledWhileFiring_.push_back(std::move(t));
    else
        timers_.push_back(std::move(t));
}

void TimerQueue::cancel(HandleId owner, std::string_view name) {
    for (auto& t : timers_)
        if (t.owner == owner && t.name == name) t.cancelled = true;
    for (auto& t : scheduledWhileFiring_)
        if (t.owner == owner && t.name == name) t.cancelled = true;
}

void TimerQueue::cancelAll(HandleId owner) {
    for (auto& t : timers_)
        if (t.owner == owner) t.cancelled = true;
    for (auto& t : scheduledWhileFiring_)
        if (t.owner == owner) t.cancelled = true;
}

bool TimerQueue::isPending(HandleId owner, std::string_view name) const {
    auto match = [&](const Timer& t) { return !t.cancelled && t.owner == owner && t.name == name; };
    return std::any_of(timers_.begin(), timers_.end(), match) ||
           std::any_of(scheduledWhileFiring_.begin(), scheduledWhileFiring_.end(), match);
}

bool TimerQueue::isPending(HandleId owner) const {
    auto match = [&](const Timer& t) { return !t.cancelled && t.owner == owner; };
    return std::any_of(timers_.begin(), timers_.end(), match) ||
           std::any_of(scheduledWhileFiring_.begin(), scheduledWhileFiring_.end(), match);
}

void TimerQueue::fireDue(double gameNow, double realNow, uint64_t frame) {
    auto nowOf = [&](const Timer& t) { return t.clock == Clock::Game ? gameNow : realNow; };
    auto ready = [&](const Timer& t) {
        // The frame test holds a zero-delay timer scheduled in frame 7 back until frame 8.
        return !t.cancelled && t.scheduledFrame < frame && t.due <= nowOf(t) && ownerAlive(t.owner);
    };

    dueScratch_.clear();
    for (size_t i = 0; i < timers_.size(); ++i)
        if (ready(timers_[i])) dueScratch_.push_back(i);
    std::sort(dueScratch_.begin(), dueScratch_.end(), [&](size_t a, size_t b) {
        if (timers_[a].due != timers_[b].due) return timers_[a].due < timers_[b].due;
        // Equal due times fire in the order they were scheduled.
        return timers_[a].sequence < timers_[b].sequence;
    });

    firing_ = true;
    for (size_t index : dueScratch_) {
        // A repeat that fell behind (a long frame) catches up, each call keeping its period.
        while (ready(timers_[index])) {
            // The timer is moved on before its callback runs, so inside a one-shot callback
            // isPending() no longer counts it, and scheduling the same name again adds a fresh
            // timer.
            Timer& t = timers_[index];
            if (t.period > 0)
                t.due += t.period;
            else
                t.cancelled = true;
            auto callback = t.callback;  // the callback may cancel its own timer
            callback();
        }
    }
    firing_ = false;

    for (auto& t : scheduledWhileFiring_) timers_.push_back(std::move(t));
    scheduledWhileFiring_.clear();
    // Removal waits until here because erasing shifts the indices held in dueScratch_.
    compact();
}

void TimerQueue::compact() {
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !ownerAlive(t.owner); });
}

}  // namespace eng
