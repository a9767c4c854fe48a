#pragma once
// The engine's seeded random numbers: integers from [a, b) with b excluded, floats in [0, 1].

#include <cstdint>
#include <random>

namespace eng {

class RandomSource {
  public:
    explicit RandomSource(uint64_t seed = 5489u) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // [a, b); when b <= a the answer is a, as an empty range has nothing else to give.
    int range(int a, int b) {
        if (b <= a) return a;
        return std::uniform_int_distribution<int>(a, b - 1)(gen_);
    }
    // [a, b] for floats.
    float range(float a, float b) { return a + (b - a) * value(); }
    // [0, 1], both ends included.
    float value() {
        return static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
    }

  private:
    std::mt19937 gen_;
};

// Facade over the running engine's generator.
class Random {
  public:
    static int range(int a, int b);
    static float range(float a, float b);
    static float value();
};

}  // namespace eng
