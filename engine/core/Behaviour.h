#pragma once
// Behaviour: a component with the conveniences game code uses every day: named timed callbacks and
// waiting routines, both owned by the behaviour and gone with it.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TimerQueue.h"

namespace eng {

class Behaviour : public Component {
  public:
    // Calls fn once after delay seconds (game time unless clock is Clock::Real).
    void invoke(std::string name, double delay, std::function<void()> fn, Clock clock = Clock::Game);
    // Calls fn after delay seconds and then every period seconds.
    void invokeRepeating(std::string name, double delay, double period, std::function<void()> fn,
                         Clock clock = Clock::Game);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineId id) const;
};

}  // namespace eng
