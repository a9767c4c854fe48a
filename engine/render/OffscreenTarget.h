#pragma once
// A frame drawn without a display: SDL's software renderer on a plain surface. Tests read its pixels
// back; the screenshot mode saves it as PNG.
//
//   eng::OffscreenTarget target(1280, 720);
//   eng::SceneRenderer renderer(target.renderer(), &art);
//   engine.screen() = target.screen();
//   renderer.draw(engine);
//   target.savePng("frame.png");

#include <cstdint>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    Screen screen() const { return {width_, height_, 1}; }
    SDL_Renderer* renderer() const { return renderer_; }

    // What the frame shows at a pixel (rows from the top), as 0..255 channels in 0xRRGGBBAA.
    uint32_t rgba(int x, int y) const;
    Color color(int x, int y) const;
    bool savePng(const std::string& path) const;
    // The surface an offscreen target's renderer draws into, for drawing code that writes pixels
    // itself; null for any other renderer.
    static SDL_Surface* surfaceOf(SDL_Renderer* renderer);

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;    // owned
    SDL_Renderer* renderer_ = nullptr;  // owned, draws into surface_
};

}  // namespace eng
