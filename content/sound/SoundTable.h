#pragma once
// The game's sounds: puts every clip into the clip library (once per process) and has them
// synthesised on a thread of their own (a clip played sooner is made when it is played), registers the
// effect player's template "Game/SoundManager" with its clips wired, and routes the service object's
// named effects to the effect player.

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

struct SoundTable {
    // Fills the clip library if it is empty and starts the clips' synthesis off the game thread;
    // returns the milliseconds the game thread spent (0 when the library was full).
    static double synthesise();
    // Waits for the synthesis started by synthesise() (benchmarks, and tests that time nothing).
    static void waitUntilSynthesised();
    // Builds the effect player into root (the template's builder).
    static void buildSoundManager(eng::SceneObject& root);
};

void registerSounds(eng::Engine& engine);
