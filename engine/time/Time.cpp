/*
 * Advances the game and real clocks once per frame and forwards the static Time and Random calls
 * to the running engine's state.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace eng {

void TimeState::beginFrame(double realSeconds) {
    // A negative step counts as zero, so neither clock runs backwards.
    if (realSeconds < 0) realSeconds = 0;
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(realSeconds);
    deltaTime = static_cast<float>(realSeconds * timeScale);
    realTime += realSeconds;
    // With a frame of 0.02 s and a scale of 0.5, game time gains 0.01 s and real time 0.02 s.
    gameTime += realSeconds * timeScale;
}

float Time::deltaTime() {
    return Engine::current().timeState().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::current().timeState().unscaledDeltaTime;
}
double Time::time() {
    return Engine::current().timeState().gameTime;
}
double Time::unscaledTime() {
    return Engine::current().timeState().realTime;
}
float Time::timeScale() {
    return Engine::current().timeState().timeScale;
}
// Negative scales become 0. The current deltaTime stays as it is; the new scale counts from the
// next beginFrame().
void Time::setTimeScale(float scale) {
    Engine::current().timeState().timeScale = scale < 0 ? 0 : scale;
}
uint64_t Time::frameCount() {
    return Engine::current().timeState().frameCount;
}

// Two int arguments pick this overload, which excludes b: range(0, 1) gives 0 every time, while
// range(0.f, 1.f) gives fractions.
int Random::range(int a, int b) {
    return Engine::current().random().range(a, b);
}
float Random::range(float a, float b) {
    return Engine::current().random().range(a, b);
}
float Random::value() {
    return Engine::current().random().value();
}

}  // namespace eng
