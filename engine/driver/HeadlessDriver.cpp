/*
 * Drives an engine it owns by fixed steps, moving a settable device clock alongside when the
 * options ask for it. Running for a time reduces to counting frames; tapping by path resolves the
 * object, waits a limited time for any hold to end and sends a point through the tap router.
 */
#include "engine/driver/HeadlessDriver.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/TapRouter.h"

namespace eng {

HeadlessDriver::HeadlessDriver() : HeadlessDriver(Options{}) {}

HeadlessDriver::HeadlessDriver(Options options)
    : options_(options), engine_(std::make_unique<Engine>(options.seed)) {
    auto clock = std::make_unique<SettableClock>(options.clockStart);
    clock_ = clock.get();
    DeviceClock::install(std::move(clock));
}

HeadlessDriver::~HeadlessDriver() {
    // The engine goes first, so its teardown can still read the settable clock.
    engine_.reset();
    DeviceClock::install(nullptr);
}

void HeadlessDriver::step() {
    // Moved before the frame, so code run in the frame reads the new time.
    if (options_.clockFollowsFrames) clock_->advance(std::chrono::duration<double>(options_.frameSeconds));
    engine_->frame(options_.frameSeconds);
}

void HeadlessDriver::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void HeadlessDriver::runFor(double seconds) {
    stepFrames(framesFor(seconds));
}

int HeadlessDriver::framesFor(double seconds) const {
    // Whole frames; the small epsilon keeps 1.0 s from needing a 61st frame through rounding.
    return static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-6));
}

bool HeadlessDriver::tap(std::string_view path) {
    SceneObject* o = engine_->find(path);
    if (!o || !o->activeInHierarchy()) {
        log::warning("tap: no active object at " + std::string(path));
        return false;
    }
    return tap(*o);
}

namespace {
bool heldBack(const SceneObject& o) {
    for (const SceneObject* a = &o; a; a = a->parent())
        for (const auto& c : a->components())
            if (c->alive() && c->enabled() && c->holdsTapsBack()) return true;
    return false;
}
}  // namespace

bool HeadlessDriver::tap(SceneObject& object) {
    // Stepping runs game code that may destroy the object, so the Ref is checked again on each
    // turn and after the wait.
    Ref<SceneObject> target(&object);
    const double until = engine_->timeState().realTime + 1.0;
    while (target && heldBack(*target) && engine_->timeState().realTime < until) step();
    if (!target || !target->activeInHierarchy()) return false;
    // The tap goes to whatever is on top at this point, so true may mean that another object took
    // it.
    Vec3 p = target->position();
    return engine_->input().tap({p.x, p.y}) != nullptr;
}

SceneObject* HeadlessDriver::tapAt(Vec2 point) {
    return engine_->input().tap(point);
}

}  // namespace eng
