#pragma once
// Stored keys of the sound settings (floats), and the resource paths of the music and the shared
// clips. Saved games depend on the exact key text.

#include "game/contract/TemplatePaths.h"
#include "game/progress/PreferenceKeys.h"

struct SoundKeys {
    static constexpr const char* VolumeSound = PreferenceKeys::VolumeSound;
    static constexpr const char* VolumeMusic = PreferenceKeys::VolumeMusic;
    static constexpr const char* EnabledSound = PreferenceKeys::EnabledSound;

    static constexpr const char* MenuMusic = "Sound/menu_music";
    static constexpr const char* GameplayMusic = "Sound/gameplay_music_1";
    static constexpr const char* GarbageThrow = "Sound/garbage-throw";
    // The template the effect player is made from when no scene brought one.
    static constexpr const char* SoundManagerTemplate = TemplatePaths::SoundManager;
};
