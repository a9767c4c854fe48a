#pragma once
// Drives the waiting routines of all behaviours, once per frame after the timed callbacks.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {

struct RoutineId {
    uint64_t value = 0;
    bool empty() const { return value == 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; returns an id to stop it by (empty if it already ended).
    // It stops when its owner goes; one started with an empty owner runs until it ends.
    RoutineId start(HandleId owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(HandleId owner);
    bool isRunning(RoutineId id) const;
    size_t size() const { return tasks_.size(); }

    void resumeDue(double gameNow, double realNow, uint64_t frame);

  private:
    struct Entry {
        HandleId owner;
        std::unique_ptr<RoutineTask> task;
    };
    bool canResume(const RoutineTask& task, double gameNow, double realNow, uint64_t frame) const;
    static void destroyTask(RoutineTask& task);
    // Stops a task; the one running right now is only marked and goes when it next suspends.
    void finish(RoutineTask& task);

    std::vector<Entry> tasks_;
    std::vector<Entry> startedWhileResuming_;
    bool resuming_ = false;
    RoutineTask* running_ = nullptr;
    uint64_t nextId_ = 1;
};

}  // namespace eng
