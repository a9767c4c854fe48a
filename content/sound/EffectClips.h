#pragma once
// The short effects, synthesised from tones and noise bursts: clicks, taps, coins, gems, the recycle
// bin, the stations' and the customers' sounds.

#include <vector>

#include "engine/audio/AudioClip.h"

struct EffectClips {
    static std::vector<eng::AudioClip> make();
};
