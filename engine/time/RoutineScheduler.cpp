/*
 * Runs coroutines in slices on the frame loop. start() resumes a routine up to its first wait,
 * whose awaiter records in the shared RoutineTask what to wait for and which coroutine is
 * innermost. Each resumeDue() call then tests those waits and resumes the leaf, so a nested
 * routine continues directly without passing through its parents. Stopping sets a finished flag or
 * destroys the frame, and the entry itself is swept after the walk.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

// --- the coroutine plumbing ---

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // Symmetric transfer: the returned handle is resumed next, so a nested routine that ends hands
    // control to its parent within the same frame and without growing the stack.
    promise_type& p = h.promise();
    if (p.continuation) {
        // Back to the routine that awaited us; it becomes the innermost again.
        if (p.task)
            p.task->leaf = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
        return p.continuation;
    }
    // No parent means the root has ended. The frame stays suspended here until start() or
    // resumeDue() sees the flag and destroys it.
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // The child shares its parent's task, so a wait at any depth lands in the one record the
    // scheduler checks.
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.task) child.task->leaf = handle_;
    return handle_;  // start the nested routine at once
}

void suspendRoutineOn(RoutineTask* task, std::coroutine_handle<Routine::promise_type> leaf,
                      RoutineWait wait) {
    if (!task) return;
    task->leaf = leaf;
    task->wait = std::move(wait);
}

namespace {
uint64_t currentFrame() {
    return Engine::current().timeState().frameCount;
}
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    // The end time is absolute, so it needs no countdown: at game time 10, a wait of 3 ends once
    // game time reaches 13.
    w.until = Engine::current().timeState().gameTime + seconds;
    w.afterFrame = currentFrame();
    suspendRoutineOn(h.promise().task, h, std::move(w));
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Engine::current().timeState().realTime + seconds;
    w.afterFrame = currentFrame();
    suspendRoutineOn(h.promise().task, h, std::move(w));
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frame;
    w.afterFrame = currentFrame();
    suspendRoutineOn(h.promise().task, h, std::move(w));
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.afterFrame = currentFrame();
    w.condition = condition;
    suspendRoutineOn(h.promise().task, h, std::move(w));
}

// --- the scheduler ---

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : tasks_) destroyTask(*e.task);
    for (auto& e : startedWhileResuming_) destroyTask(*e.task);
}

void RoutineScheduler::destroyTask(RoutineTask& task) {
    // Destroying the outermost frame destroys the nested ones it holds.
    if (task.root) task.root.destroy();
    task.root = {};
    task.leaf = {};
    task.finished = true;
}

// Destroying a coroutine that is not suspended is undefined behaviour, so a routine that stops
// itself must first reach its next suspension.
void RoutineScheduler::finish(RoutineTask& task) {
    if (&task == running_)
        task.finished = true;
    else
        destroyTask(task);
}

RoutineId RoutineScheduler::start(HandleId owner, Routine routine) {
    auto handle = routine.release();
    if (!handle) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->root = handle;
    task->leaf = handle;
    handle.promise().task = task.get();
    // running_ is saved and restored because a routine may start another one while it runs itself;
    // stop() must afterwards recognise the outer one as running again.
    RoutineTask* outer = std::exchange(running_, task.get());
    handle.resume();  // up to the first wait
    running_ = outer;
    if (task->finished) {
        destroyTask(*task);
        return {};
    }
    RoutineId id{task->id};
    // While resumeDue() walks tasks_, new entries wait in the second list. The task lives on the
    // heap, so the pointer in the promise survives the later move.
    auto& list = resuming_ ? startedWhileResuming_ : tasks_;
    list.push_back({owner, std::move(task)});
    return id;
}

// Ids count from 1, so the empty id 0 matches no task. Both lists are searched, since a routine
// started during the walk may be stopped before it joins tasks_.
void RoutineScheduler::stop(RoutineId id) {
    for (auto* list : {&tasks_, &startedWhileResuming_})
        for (auto& e : *list)
            if (e.task->id == id.value && !e.task->finished) finish(*e.task);
}

void RoutineScheduler::stopAll(HandleId owner) {
    for (auto* list : {&tasks_, &startedWhileResuming_})
        for (auto& e : *list)
            if (e.owner == owner && !e.task->finished) finish(*e.task);
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    for (const auto* list : {&tasks_, &startedWhileResuming_})
        for (const auto& e : *list)
            if (e.task->id == id.value) return !e.task->finished;
    return false;
}

bool RoutineScheduler::canResume(const RoutineTask& task, double gameNow, double realNow,
                                 uint64_t frame) const {
    // The frame test comes first: a wait recorded in frame 7 ends in frame 8 at the earliest, even
    // with zero seconds, and a condition is not called again in the frame that recorded it.
    if (task.finished || frame <= task.wait.afterFrame) return false;
    switch (task.wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return gameNow >= task.wait.until;
        case RoutineWait::Kind::RealSeconds:
            return realNow >= task.wait.until;
        case RoutineWait::Kind::Condition:
            return task.wait.condition && task.wait.condition();
    }
    return false;
}

void RoutineScheduler::resumeDue(double gameNow, double realNow, uint64_t frame) {
    resuming_ = true;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i].task;
        // A routine without an owner (the scene manager's) runs until it ends.
        if (!tasks_[i].owner.empty() && HandleTable::global().resolve(tasks_[i].owner) == nullptr) {
            // Marks the entry finished but leaves it in place, so the indices of the walk stay
            // valid until the erase below.
            destroyTask(task);
            continue;
        }
        if (!canResume(task, gameNow, realNow, frame)) continue;
        // Cleared before resuming, because the routine writes its next wait during resume();
        // clearing afterwards would lose it.
        task.wait = {};
        running_ = &task;
        task.leaf.resume();
        running_ = nullptr;
        if (task.finished) destroyTask(task);
    }
    resuming_ = false;
    std::erase_if(tasks_, [](const Entry& e) { return e.task->finished; });
    for (auto& e : startedWhileResuming_) tasks_.push_back(std::move(e));
    startedWhileResuming_.clear();
}

}  // namespace eng
