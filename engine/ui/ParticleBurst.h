#pragma once
// A particle burst (stars, sparkles, smoke): play() starts one burst that lasts `duration` seconds of
// game time; the renderer draws the particles from the burst's seed and age.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

enum class ParticleKind { Stars, Sparkles, Smoke, Confetti };

class ParticleBurst : public Behaviour {
  public:
    ParticleKind kind = ParticleKind::Sparkles;
    float duration = 1.0f;
    int count = 16;
    float spread = 1.0f;  // scene units the particles travel
    Color color = Color::white();
    bool loop = false;
    bool playOnEnable = false;
    // A one-off burst (a star pop) removes its object when it has played.
    bool destroyWhenDone = false;
    // Drawing layer relative to the parent's pictures (see the layering helper).
    int sortingOrder = 0;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float age() const { return age_; }
    uint32_t seed() const { return seed_; }

  protected:
    void onEnable() override;
    void update() override;

  private:
    bool playing_ = false;
    float age_ = 0;
    uint32_t seed_ = 1;
};

}  // namespace eng
