#pragma once
// The game's window: landscape, resizable, high-DPI aware, drawn with vsync. It owns SDL's video
// side and runs the frame loop: events become taps, drags, "back" presses and app pause/resume,
// the engine steps by the real time that passed (clamped, so a stall does not fling the game
// forward), and the active hierarchy is drawn.
//
//   std::string why = eng::Window::noDisplayReason();
//   if (!why.empty()) { ... exit 2 ... }
//   auto window = eng::Window::open({}, error);
//   window->run(engine);

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Camera.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Engine;
class FrameStats;
class SceneRenderer;
class SpriteTable;
struct WindowEvent;

struct WindowOptions {
    std::string title = "Glimmora";
    int width = 1280;  // window points
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
};

class Window {
  public:
    // The longest step one frame may make: a debugger stop or a dragged window stays one frame.
    static constexpr double kMaxFrameSeconds = 0.1;

    // Empty when a window can be opened here; otherwise one sentence that says why not (no display
    // server, or SDL only offers its offscreen or dummy video driver).
    static std::string noDisplayReason();
    // Null when the window cannot be opened; error then says why.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The art the scene is drawn with (not owned; null draws placeholders).
    void setArt(const SpriteTable* art);
    // Runs frames until the window is closed or close() is called. Presents wait for vsync where
    // the renderer has it; otherwise (or when presenting is seen not to wait) each frame sleeps out
    // the rest of the display's refresh period.
    void run(Engine& engine);
    // Where each frame's time (events, engine frame, drawing and present; not the sleep) is added;
    // not owned, null for none.
    void setFrameStats(FrameStats* stats) { frameStats_ = stats; }
    // The display's refresh rate in Hz, 0 when it does not say.
    int displayHz() const;
    void close() { closing_ = true; }
    void toggleFullscreen();
    bool fullscreen() const;

    // The drawable in pixels and the pixels per window point, as the window has them now.
    Screen currentScreen() const;

    // Real seconds between two frames, as the engine is allowed to see them.
    static double clampFrameSeconds(double seconds);

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const;
    };
    using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
    using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

    Window(WindowPtr window, RendererPtr renderer, bool vsync);

    void pumpEvents(Engine& engine);
    void handle(const WindowEvent& event, Engine& engine);
    void handlePointer(const WindowEvent& event, Engine& engine);
    void refreshScreen(Engine& engine);

    bool vsync_;
    bool closing_ = false;
    FrameStats* frameStats_ = nullptr;
    // Members go in reverse order: the scene's textures, then the renderer, then its window.
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    // The finger (or the mouse) that drives the pointer now; others are ignored until it lifts.
    int64_t activePointer_ = 0;
    bool pointerActive_ = false;
};

}  // namespace eng
