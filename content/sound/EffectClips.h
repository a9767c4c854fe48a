#pragma once
// The short effects, synthesised from tones and noise bursts: clicks, taps, coins, gems, the recycle
// bin, the stations' and the customers' sounds.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

struct EffectClips {
    // A clip by its resource path and the synthesis that makes it.
    struct Maker {
        std::string path;
        std::function<eng::AudioClip()> make;
    };
    static std::vector<Maker> makers();
    // Every clip, synthesised now.
    static std::vector<eng::AudioClip> make();
};
