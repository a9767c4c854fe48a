#pragma once
// Where the particles of a burst are at a given age. Everything follows from the burst's seed, so a
// burst looks the same each time it is drawn at the same age and needs no per-particle state.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"

namespace eng {

struct Particle {
    Vec2 position;  // local units from the burst's object
    Vec2 size;      // local units
    float rotation = 0;
    Color color;
    ShapeKind shape = ShapeKind::Circle;
    float feather = 0;
};

struct BurstState {
    ParticleKind kind = ParticleKind::Sparkles;
    uint32_t seed = 1;
    float age = 0;
    float duration = 1;
    int count = 16;
    float spread = 1;
    Color color = Color::white();
};

class ParticleModel {
  public:
    static constexpr int kMaxParticles = 256;
    static std::vector<Particle> particles(const BurstState& burst);
    static BurstState stateOf(const ParticleBurst& burst);
};

}  // namespace eng
