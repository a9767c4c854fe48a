#pragma once
// Draws the engine's active hierarchy onto any SDL_Renderer (a window's or a software one), through
// the one ViewMapping of Engine::screen() and Engine::camera(): later siblings over earlier ones,
// children over their parent. Images draw their art (art table entries, "shape:" shapes, "emoji:"
// glyphs) tinted and filled; texts draw in Quicksand; particle bursts and animator states are drawn
// as small procedural motions. Scroll views clip what lies inside them.
//
//   eng::SceneRenderer renderer(sdlRenderer, &gameArt());   // once, after the SDL_Renderer
//   ... each frame:  engine.frame(dt);  renderer.draw(engine);  SDL_RenderPresent(sdlRenderer);
//
// The SDL_Renderer is not owned and must outlive this object. Textures are made on first use and
// kept in bounded caches.

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace eng {

class Engine;
class SpriteTable;

struct RenderStats {
    int objects = 0;  // visited this frame
    int drawCalls = 0;
    int triangles = 0;
    size_t shapeTextures = 0;
    size_t textTextures = 0;
    size_t glyphs = 0;
    size_t shapeBytes = 0;  // pixels held by the texture caches, 4 bytes each
    size_t textBytes = 0;
    size_t emojiPages = 0;
};

class SceneRenderer {
  public:
    explicit SceneRenderer(SDL_Renderer* renderer, const SpriteTable* art = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The art table is not owned; null draws every table sprite as a placeholder.
    void setArt(const SpriteTable* art);
    // On (the default), panels that are plain colour are filled and only the visible rest of a
    // texture is blended; off, every picture is one whole copy: the reference the shortcuts match
    // pixel for pixel.
    void setShortcuts(bool on);
    // Clears to black (the side bars), fills the camera's viewport with its background and draws
    // the scene. Does not present.
    void draw(Engine& engine);
    // Draws ahead, for at most `seconds`, the art table's emoji that no frame has needed yet, so
    // that the first frame of the next scene finds them ready; call it in the idle rest of a frame
    // (the window does). Returns whether any remain.
    bool warmUp(double seconds);
    const RenderStats& stats() const;
    // Sprite paths that had no art so far.
    std::vector<std::string> missingSprites() const;

    class Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
