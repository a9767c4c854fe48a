/*
 * Runs SDL's software renderer on a surface in memory and lets the result be read pixel by pixel
 * or saved as PNG. A map shared by all targets leads from renderer to surface, so code that holds
 * only the renderer can reach the pixels; the constructor adds the entry and the destructor
 * removes it. After a failed setup the object has no renderer and no entry.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"

namespace eng {
namespace {
// The live targets by renderer; one thread draws, so a plain map will do.
std::map<SDL_Renderer*, SDL_Surface*>& targets() {
    static std::map<SDL_Renderer*, SDL_Surface*> all;
    return all;
}
}  // namespace

SDL_Surface* OffscreenTarget::surfaceOf(SDL_Renderer* renderer) {
    auto it = targets().find(renderer);
    return it == targets().end() ? nullptr : it->second;
}

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        log::error("offscreen target needs a positive size");
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) log::error(std::string("offscreen renderer failed: ") + SDL_GetError());
    if (renderer_) targets()[renderer_] = surface_;
}

OffscreenTarget::~OffscreenTarget() {
    // The entry goes first, since a later renderer could get the same address and find a dead
    // surface. The surface is freed last because the renderer draws into it.
    if (renderer_) targets().erase(renderer_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

uint32_t OffscreenTarget::rgba(int x, int y) const {
    // A point outside the frame reads as 0, the same as a fully transparent black pixel.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows lie pitch bytes apart, which may be more than width * 4.
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

Color OffscreenTarget::color(int x, int y) const {
    uint32_t p = rgba(x, y);
    return Color::rgba(static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
                       static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255));
}

bool OffscreenTarget::savePng(const std::string& path) const {
    if (!surface_) return false;
    if (surface_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface_))
        return writePng(path, width_, height_, static_cast<const uint32_t*>(surface_->pixels),
                        surface_->pitch);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        log::error("could not save " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
