#pragma once
// The game's sounds: synthesises every clip into the clip library (once per process), registers the
// effect player's template "Game/SoundManager" with its clips wired, and routes the service object's
// named effects to the effect player.

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

struct SoundTable {
    // Fills the clip library if it is empty; returns the milliseconds that took (0 when it was full).
    static double synthesise();
    // Builds the effect player into root (the template's builder).
    static void buildSoundManager(eng::SceneObject& root);
};

void registerSounds(eng::Engine& engine);
