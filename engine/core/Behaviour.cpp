/*
 * Passes timers and routines on to the current engine, which must exist, and stores nothing in the
 * behaviour. handleId() marks the owner, so cancelling by name, or all at once, reaches only this
 * behaviour's own entries.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void Behaviour::invoke(std::string name, double delay, std::function<void()> fn, Clock clock) {
    Engine& e = Engine::current();
    // Period 0 stands for a single call. Both clock readings are passed along with the choice of
    // clock.
    e.timers().schedule(handleId(), std::move(name), delay, 0, clock, std::move(fn), e.timeState().gameTime,
                        e.timeState().realTime, e.timeState().frameCount);
}

void Behaviour::invokeRepeating(std::string name, double delay, double period, std::function<void()> fn,
                                Clock clock) {
    Engine& e = Engine::current();
    if (period <= 0) {
        log::warning("invokeRepeating: the period must be positive; " + name + " runs once");
        // The same value invoke passes, so a period of -1 gives one call after the delay.
        period = 0;
    }
    e.timers().schedule(handleId(), std::move(name), delay, period, clock, std::move(fn),
                        e.timeState().gameTime, e.timeState().realTime, e.timeState().frameCount);
}

void Behaviour::cancelInvoke(std::string_view name) {
    Engine::current().timers().cancel(handleId(), name);
}
void Behaviour::cancelInvoke() {
    Engine::current().timers().cancelAll(handleId());
}
bool Behaviour::isInvoking(std::string_view name) const {
    return Engine::current().timers().isPending(handleId(), name);
}
bool Behaviour::isInvoking() const {
    return Engine::current().timers().isPending(handleId());
}

RoutineId Behaviour::startRoutine(Routine routine) {
    if (!alive() || !objectPtr()->activeInHierarchy()) {
        log::warning("startRoutine on an inactive object is ignored: " + object().name());
        // The caller gets a default id, and the routine is destroyed without being handed to the
        // scheduler.
        return {};
    }
    return Engine::current().routines().start(handleId(), std::move(routine));
}
void Behaviour::stopRoutine(RoutineId id) {
    // Goes by the routine's id alone; no owner is passed, unlike in stopAllRoutines.
    Engine::current().routines().stop(id);
}
void Behaviour::stopAllRoutines() {
    Engine::current().routines().stopAll(handleId());
}
bool Behaviour::isRoutineRunning(RoutineId id) const {
    return Engine::current().routines().isRunning(id);
}

}  // namespace eng
