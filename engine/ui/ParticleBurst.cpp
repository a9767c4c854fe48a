/*
 * update() ages a running burst until it reaches duration, then either wraps it or ends it.
 */
#include "engine/ui/ParticleBurst.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace eng {

void ParticleBurst::play() {
    playing_ = true;
    age_ = 0;
    seed_ = static_cast<uint32_t>(Random::range(1, 1 << 30));
}

void ParticleBurst::stop() {
    playing_ = false;
}

void ParticleBurst::onEnable() {
    if (playOnEnable) play();
}

void ParticleBurst::update() {
    if (!playing_) return;
    age_ += Time::deltaTime();
    if (age_ < duration) return;
    if (loop) {
        // Keeps the remainder so loops hold their rhythm: age 1.05 with duration 1 goes on from
        // 0.05.
        age_ -= duration;
        return;
    }
    playing_ = false;
    if (destroyWhenDone) destroy(&object());
}

}  // namespace eng
