#pragma once
// Game time and real time. deltaTime is the frame time times the time scale; a time scale of 0
// freezes everything that runs on game time (fixed steps, game-time callbacks, routines, tweens).

#include <cstdint>

namespace eng {

struct TimeState {
    double gameTime = 0;  // seconds of scaled time since the engine started
    double realTime = 0;  // seconds of unscaled time
    float deltaTime = 0;  // scaled time of the current frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
    double fixedAccumulator = 0;

    void beginFrame(double realSeconds);
};

// Read-only facade over the running engine's clock, for behaviours.
class Time {
  public:
    static constexpr float fixedDeltaTime = 0.02f;
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static uint64_t frameCount();
};

}  // namespace eng
