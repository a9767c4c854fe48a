/*
 * Opens an SDL window with the best renderer it can get and runs the game loop in it. Each turn
 * translates the waiting SDL events, advances the engine, draws, presents and then sleeps if
 * presenting does not already hold the display's pace. Pointer and wheel events are only queued on
 * the engine's TapRouter and delivered by its next frame, while back, focus, resize and quit act
 * during the pump. A Window holds one reference on SDL's video subsystem from open to its
 * destructor.
 */
#include "engine/os/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/TapRouter.h"
#include "engine/os/AppLifecycle.h"
#include "engine/os/BackButton.h"
#include "engine/os/FramePacer.h"
#include "engine/os/FrameStats.h"
#include "engine/os/WindowEvents.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ViewMapping.h"

namespace eng {
namespace {

// The longest a frame spends drawing ahead, when it has twice that to spare.
constexpr double kWarmUpSeconds = 0.003;

// A variable that is set but empty counts as unset. On other platforms the question is left to
// SDL's own start-up.
bool hasDisplayServer() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
#else
    return true;
#endif
}

// These SDL drivers start without error yet show nothing, so a successful SDL_InitSubSystem alone
// does not prove there is a screen.
bool headlessDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// Whether the renderer draws through OpenGL rasterised on the CPU (Mesa's llvmpipe and softpipe, a
// machine without a graphics card): SDL's own software renderer is then several times cheaper.
bool softwareRasterisedGl(SDL_Renderer* renderer) {
    // Needs the renderer's GL context to be current, which it is right after creation. The
    // substring "opengl" also matches SDL's "opengles2"; renderers of other kinds return false
    // before any GL call.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL at run time, so the engine need not link against a GL library for one
    // string.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    std::string_view n(reinterpret_cast<const char*>(name));
    return n.find("llvmpipe") != std::string_view::npos || n.find("softpipe") != std::string_view::npos ||
           n.find("Software Rasterizer") != std::string_view::npos;
}

}  // namespace

void Window::WindowDeleter::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}
void Window::RendererDeleter::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}

// An empty result means a display is usable. SDL counts subsystem starts, so the quit at the end
// gives back only the start made here and leaves an already open window alone.
std::string Window::noDisplayReason() {
    // Asked before SDL_Init so that a missing display server is named as such, not as an SDL error.
    if (!hasDisplayServer()) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display (") + SDL_GetError() + ")";
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string reason;
    if (!driver)
        reason = "no display (SDL has no video driver)";
    else if (headlessDriver(driver))
        reason = std::string("no display (SDL video driver is \"") + driver + "\")";
    // The driver name belongs to SDL, so it is copied into reason before the subsystem is let go.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return reason;
}

// On failure returns null with error filled in, after giving back the video start made here. On
// success that duty passes to the Window's destructor.
std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // A phone held sideways: ask for landscape where the system listens (Android, iOS).
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags));
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, rendererFlags));
    // A render driver named through the hint or its environment variable is respected, even if it
    // turns out to draw on the CPU.
    const char* askedDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (renderer && !(askedDriver && *askedDriver) && softwareRasterisedGl(renderer.get())) {
        // Drawn on the CPU either way: draw with SDL's software renderer into a plain shared-memory
        // window surface rather than through a GL emulation.
        log::info("window: OpenGL is rasterised in software here; using the software renderer");
        // SDL allows one renderer per window, so the old one must go before the next is created.
        renderer.reset();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    // Last resort when the renderer asked for above could not be created.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        // The window must be destroyed while the video subsystem still runs; left to its own
        // destructor, it would go after the quit.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // Read back from the renderer, because the request may not be granted and the software
    // fallbacks never ask for vsync. FramePacer starts from this value.
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log::info(std::string("window: renderer ") + info.name + (vsync ? " with vsync" : " without vsync"));
    return std::unique_ptr<Window>(new Window(std::move(window), std::move(renderer), vsync));
}

// scene_ takes the raw pointer out of renderer_, so renderer_ must stay declared before scene_ in
// the class: members are initialised in declaration order, not in the order written here.
Window::Window(WindowPtr window, RendererPtr renderer, bool vsync)
    : vsync_(vsync),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      scene_(std::make_unique<SceneRenderer>(renderer_.get())) {}

Window::~Window() {
    // Users go before what they use: the scene renderer holds a pointer to the renderer, the
    // renderer draws into the window, and both need SDL video.
    scene_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setArt(const SpriteTable* art) {
    scene_->setArt(art);
}

// Zero, negative and NaN times become 0, and a long stall is cut to kMaxFrameSeconds so that game
// time does not leap ahead after it.
double Window::clampFrameSeconds(double seconds) {
    if (!(seconds > 0)) return 0;  // also catches NaN from a broken counter
    return seconds > kMaxFrameSeconds ? kMaxFrameSeconds : seconds;
}

Screen Window::currentScreen() const {
    Screen screen;
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    screen.width = pw;
    screen.height = ph;
    // Pixels per window unit: an output 2560 wide in a window 1280 wide gives 2. A zero width
    // falls back to 1 instead of dividing by it.
    screen.dpiScale = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    return screen;
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::warning(std::string("window: cannot change full screen: ") + SDL_GetError());
}

// Returns 0 when the rate is unknown, which FramePacer replaces with its default.
int Window::displayHz() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_.get(), &mode) != 0) return 0;
    return mode.refresh_rate;
}

// Blocks until a Quit event. The screen is filled in first, because the event mapping and the
// first frame both read it.
void Window::run(Engine& engine) {
    closing_ = false;
    refreshScreen(engine);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    auto since = [&](Uint64 from) {
        return static_cast<double>(SDL_GetPerformanceCounter() - from) / ticksPerSecond;
    };
    FramePacer pacer(displayHz(), vsync_);
    Uint64 last = SDL_GetPerformanceCounter();
    while (!closing_) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        pumpEvents(engine);
        if (closing_) break;
        // Game time runs from one such reading to the next, so it includes the previous frame's
        // drawing, present and sleep. The time spent, measured below from frameStart, leaves the
        // sleep out.
        Uint64 now = SDL_GetPerformanceCounter();
        engine.frame(clampFrameSeconds(static_cast<double>(now - last) / ticksPerSecond));
        last = now;
        scene_->draw(engine);
        // A little of what is left of the frame draws ahead the pictures of scenes to come; before
        // the present, which may wait for the display.
        if (double spare = pacer.period() - since(frameStart); spare > kWarmUpSeconds * 2)
            scene_->warmUp(kWarmUpSeconds);
        SDL_RenderPresent(renderer_.get());
        double spent = since(frameStart);
        if (frameStats_) frameStats_->add(spent);
        bool trusted = pacer.vsyncWorks();
        // The pacer judges vsync only while it asks for no sleep, so the time spent is close to
        // the whole interval. At 60 Hz a frame under 8.3 ms counts as fast, and 21 such among the
        // first 30 switch to sleeping.
        pacer.frameEnded(spent);
        if (trusted && !pacer.vsyncWorks())
            log::info("window: presenting does not wait for the display; frames are paced by sleeping");
        // Cut down to whole milliseconds: at 60 Hz, 4 ms of work leaves 12.67 and sleeps 12. A
        // rest under 1 ms becomes a delay of 0.
        if (double sleep = pacer.sleepAfter(spent); sleep > 0) SDL_Delay(static_cast<Uint32>(sleep * 1000.0));
    }
}

void Window::pumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Rebuilt per event: a resize earlier in the same batch moves the mapping.
        ViewMapping mapping(engine.screen(), engine.camera());
        handle(translateEvent(event, mapping), engine);
    }
}

// Back acts at once while taps wait in the queue, so a popup can close before a tap from the same
// batch is delivered.
void Window::handle(const WindowEvent& event, Engine& engine) {
    AppLifecycle& app = AppLifecycle::instance();
    switch (event.kind) {
        case WindowEventKind::PointerDown:
        case WindowEventKind::PointerMove:
        case WindowEventKind::PointerUp:
            handlePointer(event, engine);
            break;
        case WindowEventKind::Wheel:
            engine.input().queueScroll(event.point, event.wheel);
            break;
        case WindowEventKind::EnterBackground:
        case WindowEventKind::FocusLost:
            app.enterBackground();
            break;
        case WindowEventKind::EnterForeground:
        case WindowEventKind::FocusGained:
            app.enterForeground();
            break;
        case WindowEventKind::Back:
            // press also returns null while a scene loads, so the message covers that case too.
            if (!BackButton::press(engine)) log::info("back: nothing listens");
            break;
        case WindowEventKind::ToggleFullscreen:
            toggleFullscreen();
            break;
        case WindowEventKind::Quit:
            // The rest of the batch is still handled; run then leaves before starting another
            // frame.
            closing_ = true;
            break;
        case WindowEventKind::Resized:
            refreshScreen(engine);
            break;
        default:
            break;
    }
}

// Follows one pointer from down to up. If finger 2 lands while finger 1 is down, its events are
// dropped, and once finger 1 lifts, finger 2 must lift and press again to count.
void Window::handlePointer(const WindowEvent& event, Engine& engine) {
    TapRouter& input = engine.input();
    if (event.kind == WindowEventKind::PointerDown) {
        // The game plays with one finger; a second one while the first is down is not a new press.
        if (pointerActive_) return;
        pointerActive_ = true;
        activePointer_ = event.pointerId;
        input.queuePointerDown(event.point);
        return;
    }
    // Also drops mouse movement with no button down, so the router sees moves only within a press.
    if (!pointerActive_ || event.pointerId != activePointer_) return;
    if (event.kind == WindowEventKind::PointerMove) {
        input.queuePointerMove(event.point);
        return;
    }
    pointerActive_ = false;
    input.queuePointerUp(event.point);
}

// Writes into the engine's own Screen, from which pumpEvents builds the mapping for the next
// event.
void Window::refreshScreen(Engine& engine) {
    engine.screen() = currentScreen();
}

}  // namespace eng
