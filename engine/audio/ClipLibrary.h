#pragma once
// The process-wide table of clips by resource path ("Sound/menu_music"). Content fills it once at
// start; game code loads clips by path and never sees their samples. A missing path loads an empty
// clip (which plays nothing) and is logged once.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class ClipLibrary {
  public:
    // Adds or replaces the clip under its own name.
    static void add(AudioClip clip);
    static bool has(std::string_view path);
    static AudioClip load(std::string_view path);
    static std::vector<std::string> paths();
    static size_t size();
    static void clear();
};

}  // namespace eng
