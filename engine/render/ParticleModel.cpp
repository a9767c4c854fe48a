/*
 * Computes the particles of a burst at one moment from its state alone, keeping nothing between
 * calls. The age becomes a progress p from 0 to 1, and each index gets a fresh generator that the
 * function for the burst's kind rolls from. The same seed and index repeat the same rolls, so a
 * particle keeps its angle and speed while p moves it. Changing the order or number of rolls in
 * such a function therefore changes how its bursts look.
 */
#include "engine/render/ParticleModel.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kTwoPi = 6.28318531f;

// A tiny hash-based generator: the same seed and index always give the same particle.
class Dice {
  public:
    // Without the + 1, seed 0 with index 0 would start from state 0, which the shifts in next()
    // can never leave.
    Dice(uint32_t seed, int index)
        : s_(seed * 0x9E3779B9u ^ (static_cast<uint32_t>(index) + 1) * 0x85EBCA6Bu) {}
    float next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // The low 24 bits fit a float exactly, so the result is at least 0 and always below 1.
        return static_cast<float>(s_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
    float range(float a, float b) { return a + (b - a) * next(); }

  private:
    uint32_t s_;
};

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// Fast at first, then slowing: at t 0.5 it has already covered 1 - 0.125 = 0.875 of the way.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
float fadeOut(float p, float from) {
    // Full strength until from, then a straight fall to 0 at p 1: with from 0.55, p 0.775 gives
    // 0.5.
    return p < from ? 1 : std::max(0.f, 1 - (p - from) / (1 - from));
}

const Color kConfetti[] = {Color::rgba(255, 120, 170), Color::rgba(190, 150, 240), Color::rgba(255, 205, 80),
                           Color::rgba(70, 200, 190), Color::rgba(140, 225, 150)};

Particle star(Dice& d, float p, const BurstState& b) {
    float angle = d.range(0, kTwoPi), reach = b.spread * d.range(0.55f, 1.f);
    float s = d.range(0.2f, 0.32f) * (1 - 0.5f * p);
    Particle q;
    q.position = {std::cos(angle) * reach * easeOut(p), std::sin(angle) * reach * easeOut(p)};
    q.size = {s, s};
    q.rotation = d.range(-180, 180) * p;
    q.color = times(Color::rgba(255, 206, 64), b.color);
    q.color.a *= fadeOut(p, 0.55f);
    q.shape = ShapeKind::Star;
    return q;
}

Particle sparkle(Dice& d, float p, const BurstState& b) {
    // The square root spreads the points evenly over the disc; a plain roll would crowd them at
    // the centre.
    float angle = d.range(0, kTwoPi), r = b.spread * std::sqrt(d.next());
    float start = d.range(0, 0.5f), life = d.range(0.3f, 0.5f);
    // A start of at most 0.5 and a life of at most 0.5 let each sparkle finish by p 1. Before its
    // start the size is 0, and particles() leaves it out.
    float local = std::clamp((p - start) / life, 0.f, 1.f);
    float s = d.range(0.12f, 0.26f) * std::sin(local * 3.14159265f);
    Particle q;
    q.position = {std::cos(angle) * r, std::sin(angle) * r};
    q.size = {s, s};
    q.rotation = 45 * local;
    static const Color tones[] = {Color::white(), Color::rgba(255, 240, 170), Color::rgba(255, 200, 230)};
    // As next() stays below 1, the index is 0 to 2 and cannot pass the end of the table.
    q.color = times(tones[static_cast<int>(d.next() * 2.99f)], b.color);
    q.shape = ShapeKind::Sparkle;
    return q;
}

Particle smoke(Dice& d, float p, const BurstState& b) {
    float lag = d.range(0, 0.35f);
    float local = std::clamp((p - lag) / (1 - lag), 0.f, 1.f);
    float s = b.spread * (0.25f + 0.45f * local) * d.range(0.8f, 1.2f);
    Particle q;
    q.position = {d.range(-0.25f, 0.25f) * b.spread + d.range(-0.2f, 0.2f) * b.spread * local,
                  b.spread * 0.9f * local};
    q.size = {s, s};
    q.color = times(Color::rgba(190, 180, 200), b.color);
    q.color.a *= 0.55f * (local <= 0 ? 0 : 1 - local);
    q.shape = ShapeKind::Circle;
    q.feather = 0.9f;
    return q;
}

Particle confetti(Dice& d, float p, const BurstState& b) {
    float vx = d.range(-1, 1) * b.spread * 1.2f, vy = d.range(0.6f, 1.4f) * b.spread * 2.2f;
    float t = p * b.duration, g = 3.2f * b.spread;
    Particle q;
    // The 0.5 and the 2 cancel, so the fall is g * t * t: with spread 1 and vy 2.2, the height at
    // t 1 is 2.2 - 3.2 = -1.
    q.position = {vx * t * (1 - 0.3f * p), vy * t - 0.5f * g * t * t * 2};
    q.size = {0.09f, 0.15f};
    q.rotation = d.range(200, 720) * t * (d.next() < 0.5f ? -1 : 1);
    q.color = times(kConfetti[static_cast<int>(d.next() * 4.99f)], b.color);
    q.color.a *= fadeOut(p, 0.7f);
    q.shape = ShapeKind::Rect;
    return q;
}

}  // namespace

std::vector<Particle> ParticleModel::particles(const BurstState& b) {
    std::vector<Particle> out;
    // A duration of 0 must leave before the division below; an age equal to the duration still
    // counts, with p 1.
    if (b.duration <= 0 || b.age < 0 || b.age > b.duration) return out;
    float p = b.age / b.duration;
    int n = std::clamp(b.count, 0, kMaxParticles);
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Dice d(b.seed, i);
        switch (b.kind) {
            case ParticleKind::Stars:
                out.push_back(star(d, p, b));
                break;
            case ParticleKind::Sparkles:
                out.push_back(sparkle(d, p, b));
                break;
            case ParticleKind::Smoke:
                out.push_back(smoke(d, p, b));
                break;
            case ParticleKind::Confetti:
                out.push_back(confetti(d, p, b));
                break;
        }
        // Each case above pushes exactly one particle, so back() belongs to this index; a new kind
        // has to do the same.
        if (out.back().size.x <= 0 || out.back().color.a <= 0) out.pop_back();
    }
    return out;
}

BurstState ParticleModel::stateOf(const ParticleBurst& burst) {
    return {burst.kind, burst.seed(), burst.age(), burst.duration, burst.count, burst.spread, burst.color};
}

}  // namespace eng
