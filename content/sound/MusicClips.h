#pragma once
// The two tunes: the map's and the shops'. A few bars each of a cheerful melody over a bass line and
// light drums, made to loop without a seam.

#include <vector>

#include "engine/audio/AudioClip.h"

struct MusicClips {
    static std::vector<eng::AudioClip> make();
};
