#pragma once
// The art board: every sprite of the art table with its name, every panel and button style, each
// font size, the particle bursts and the animator states, on one screen. The place to judge the
// look: render it with the screenshot mode.

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

void buildArtBoard(eng::Scene& scene);
void registerArtBoard(eng::SceneManager& scenes);
