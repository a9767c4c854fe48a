#pragma once
// The engine without a window, for tests, tools and benchmarks: fixed frame steps, a seeded generator,
// a settable device clock, and taps on objects by path.
//
//   eng::HeadlessDriver driver;
//   registerContent(driver.engine());
//   driver.loadScene("Restaurant1");
//   driver.runFor(5.0);
//   driver.tap("Canvas/MissionPopup/Play");

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/os/DeviceClock.h"

namespace eng {

class HeadlessDriver {
  public:
    struct Options {
        uint64_t seed = 12345;
        double frameSeconds = 1.0 / 60.0;
        // 2027-01-01 12:00 UTC: a fixed, ordinary moment for the settable clock.
        SystemTime clockStart = SystemTime{std::chrono::seconds{1798804800}};
        // Moves the device clock along with game frames (real time).
        bool clockFollowsFrames = true;
    };

    HeadlessDriver();
    explicit HeadlessDriver(Options options);
    ~HeadlessDriver();

    Engine& engine() { return *engine_; }
    SettableClock& clock() { return *clock_; }
    double frameSeconds() const { return options_.frameSeconds; }

    void step();
    void stepFrames(int frames);
    // Steps whole frames until at least `seconds` of real (unscaled) time have passed.
    void runFor(double seconds);
    // How many frames runFor(seconds) steps.
    int framesFor(double seconds) const;
    // Steps frames until the condition holds or the time runs out; tells which.
    template <class Pred>
    bool runUntil(Pred&& condition, double maxSeconds) {
        double until = engine_->timeState().realTime + maxSeconds;
        while (!condition()) {
            if (engine_->timeState().realTime >= until) return false;
            step();
        }
        return true;
    }

    void loadScene(const std::string& name) { engine_->scenes().loadSceneNow(name); }
    // Taps the centre of the object at path (see Engine::find); false when it is missing or inactive.
    // Like a player, it waits for a popup that has only just appeared to pop in (a tap held back,
    // see TapRouter) before it taps, for at most a second.
    bool tap(std::string_view path);
    bool tap(SceneObject& object);
    // Taps a scene point now, as the window would, held back or not; returns the object that took it.
    SceneObject* tapAt(Vec2 point);

  private:
    Options options_;
    std::unique_ptr<Engine> engine_;
    SettableClock* clock_ = nullptr;  // non-owning: installed in DeviceClock
};

}  // namespace eng
