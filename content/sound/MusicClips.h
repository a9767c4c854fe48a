#pragma once
// The two tunes: the map's and the shops'. A few bars each of a cheerful melody over a bass line and
// light drums, made to loop without a seam.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

struct MusicClips {
    // A clip by its resource path and the synthesis that makes it.
    struct Maker {
        std::string path;
        std::function<eng::AudioClip()> make;
    };
    static std::vector<Maker> makers();
    // Every clip, synthesised now.
    static std::vector<eng::AudioClip> make();
};
