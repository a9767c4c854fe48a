// The window itself, run on SDL's dummy video driver (no display needed): frame-time clamping, the
// drawable and its density, and the loop turning queued SDL events into taps and back presses.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/os/AppLifecycle.h"
#include "engine/os/BackButton.h"
#include "engine/os/Window.h"
#include "engine/ui/Button.h"

namespace {

// Checks the frame-time clamp as a plain function, then drives a real window and engine together.
// The fixture opens the window and adds a component whose update queues SDL_QUIT on a chosen
// frame, which is what lets run return. A test queues its input first, calls run, and then reads
// counters or engine state. Events wait in SDL's own queue, so they must be pushed before the run
// that should see them.
TEST(WindowFrameTime, IsClampedToOneTenthOfASecond) {
    struct Case {
        double in, out;
    };
    // The limit itself passes unchanged and longer times are cut to it. NaN needs its own case
    // because every ordered comparison with it is false, so a simple range check could let it
    // through.
    const Case cases[] = {{0.016, 0.016},
                          {0.1, 0.1},
                          {0.25, 0.1},
                          {30.0, 0.1},
                          {0.0, 0.0},
                          {-0.5, 0.0},
                          {std::numeric_limits<double>::quiet_NaN(), 0.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(eng::Window::clampFrameSeconds(c.in), c.out) << c.in;
}

// Ends the loop from inside a frame, as the player closing the window would.
class QuitAfterFrames : public eng::Behaviour {
  public:
    int frames = 1;
    int seen = 0;

  protected:
    void update() override {
        // With frames = 3, updates 1 and 2 return here and update 3 queues the quit. The count
        // carries over into a later run unless a test resets it.
        if (++seen < frames) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
};

class WindowLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the window opens, because SDL picks its video driver when the video
        // subsystem starts. The final 1 replaces a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = eng::Window::open({"test", 1280, 720, false, false}, error);
        ASSERT_TRUE(window) << error;
        quitter = engine.create("Quitter")->addComponent<QuitAfterFrames>();
    }

    // SDL copies the event into its queue, so a local is enough. A result of 0 means an event
    // filter dropped it and a negative one means an error; both fail here.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // A finger as SDL reports it on a touch screen: each finger event followed by its mouse twin.
    void pushFinger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event f{};
        f.type = type;
        f.tfinger.touchId = 1;
        f.tfinger.fingerId = id;
        f.tfinger.x = nx;
        f.tfinger.y = ny;
        push(f);
        if (type == SDL_FINGERMOTION) return;
        SDL_Event m{};
        m.type = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // This id marks a mouse event as made from a touch, so the loop can tell the twin from a
        // real mouse.
        m.button.which = SDL_TOUCH_MOUSEID;
        m.button.button = SDL_BUTTON_LEFT;
        // Finger positions are fractions of the window, mouse positions are pixels: 0.6125 across
        // becomes 784.
        m.button.x = static_cast<int>(nx * 1280);
        m.button.y = static_cast<int>(ny * 720);
        push(m);
    }

    eng::SceneObject* button(const char* name, float x, float y, int& clicks) {
        eng::SceneObject* o = engine.create(name);
        o->setLocalPosition(x, y);
        o->setSize(2, 2);
        o->addComponent<eng::Button>()->addListener([&clicks] { ++clicks; });
        return o;
    }

    // Declared before the window, so it is destroyed after it. The engine's object holds the
    // component that quitter points to.
    eng::Engine engine;
    std::unique_ptr<eng::Window> window;
    QuitAfterFrames* quitter = nullptr;
};

TEST_F(WindowLoopTest, ReportsItsDrawableAsTheScreen) {
    window->run(engine);
    eng::Screen s = window->currentScreen();
    EXPECT_EQ(engine.screen().width, s.width);
    EXPECT_EQ(engine.screen().height, s.height);
    EXPECT_EQ(s.width, 1280);
    EXPECT_EQ(s.height, 720);
    EXPECT_FLOAT_EQ(s.dpiScale, 1.0f);
}

TEST_F(WindowLoopTest, OneTouchClicksAButtonOnce) {
    int clicks = 0;
    button("Button", 2, 1, clicks);
    // The scene point (2, 1) is 144 px right of and 72 px above the centre of 1280 x 720.
    float nx = (640.0f + 144) / 1280, ny = (360.0f - 72) / 720;
    pushFinger(SDL_FINGERDOWN, 1, nx, ny);
    pushFinger(SDL_FINGERUP, 1, nx, ny);
    window->run(engine);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowLoopTest, ASecondFingerDoesNotPressWhileTheFirstIsDown) {
    int left = 0, right = 0;
    button("Left", -4, 0, left);
    button("Right", 4, 0, right);
    // Four units at 72 px each are 288 px, giving 352 / 1280 = 0.275 and 928 / 1280 = 0.725.
    float leftX = (640.0f - 4 * 72) / 1280, rightX = (640.0f + 4 * 72) / 1280;
    pushFinger(SDL_FINGERDOWN, 1, leftX, 0.5f);
    pushFinger(SDL_FINGERDOWN, 2, rightX, 0.5f);
    // The second finger lifts first, so its release must not end or move the press the first
    // finger still holds.
    pushFinger(SDL_FINGERUP, 2, rightX, 0.5f);
    pushFinger(SDL_FINGERUP, 1, leftX, 0.5f);
    window->run(engine);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
}

TEST_F(WindowLoopTest, EscapeGoesToTheTopmostBackListenerOnly) {
    int screenBacks = 0, popupBacks = 0;
    engine.create("Screen")->addComponent<eng::BackButton>()->addListener([&] { ++screenBacks; });
    // Created after the screen's listener, which makes this one the topmost.
    engine.create("Popup")->addComponent<eng::BackButton>()->addListener([&] { ++popupBacks; });
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    push(esc);
    window->run(engine);
    EXPECT_EQ(popupBacks, 1);
    EXPECT_EQ(screenBacks, 0);
}

TEST_F(WindowLoopTest, LosingFocusFreezesTheGameAndRegainingItLetsItGo) {
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(lost);
    // The quitter's update ends this run too, so updates must still be called while the time scale
    // is 0.
    window->run(engine);
    EXPECT_TRUE(eng::AppLifecycle::instance().inBackground());
    EXPECT_EQ(engine.timeState().timeScale, 0.0f);

    // The freeze came from a window event and is lifted by an application event, so both kinds
    // must change the same lifecycle state.
    SDL_Event back{};
    back.type = SDL_APP_DIDENTERFOREGROUND;
    push(back);
    quitter->seen = 0;
    window->run(engine);
    EXPECT_FALSE(eng::AppLifecycle::instance().inBackground());
    EXPECT_EQ(engine.timeState().timeScale, 1.0f);
}

TEST_F(WindowLoopTest, GameTimeFollowsTheClock) {
    quitter->frames = 3;
    window->run(engine);
    EXPECT_EQ(quitter->seen, 3);
    double t = engine.timeState().realTime;
    EXPECT_GT(t, 0.0);
    // Three frames can add at most three clamped steps, however slow the machine is; the small
    // extra absorbs rounding.
    EXPECT_LE(t, 3 * eng::Window::kMaxFrameSeconds + 1e-9);
}

}  // namespace
