// SDL events as the game sees them: each touch reaches it once (SDL's mouse copies of touches and
// touch copies of mouse clicks are dropped), presses in the side bars are ignored, and the keys
// for back and full screen are recognised.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/os/WindowEvents.h"
#include "engine/render/ViewMapping.h"
#include "support/CaseName.h"

namespace {

using eng::Vec2;
using eng::WindowEvent;
using eng::WindowEventKind;

// Builds SDL events by hand and passes them to translateEvent with a view mapping, so no window or
// input device is needed. Small builder functions fill in the event fields the cases depend on; a
// table of cases then compares the resulting kind and, for pointers, the scene point and pointer
// id. Further tests cover wheel notches, whole streams in which SDL reports one press as both
// touch and mouse, and a letterboxed window. Mouse positions are in window points, while finger
// positions are shares of the window from 0 to 1.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// state is the mask of buttons held during the motion: 0 makes it a hover, which is dropped, and
// SDL_BUTTON_LMASK makes it a drag.
SDL_Event mouseMotion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The touch id tells a real finger from SDL's touch copy of the mouse, which carries
// SDL_MOUSE_TOUCHID. The finger id is what comes out as the pointer id, so cases that rely on the
// default expect 3.
SDL_Event finger(Uint32 type, float nx, float ny, SDL_TouchID touch = 7, SDL_FingerID id = 3) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

// A repeat other than 0 marks the key-down events SDL sends while a key is held.
SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// Takes the notches first, then the mouse position in window points. The direction is passed on as
// it is, without changing the sign of y, because undoing a flipped wheel is the translation's job.
SDL_Event wheel(float y, int x, int yPx, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.preciseY = y;
    // The whole-number field drops the fraction towards zero, so 0.5 notches would give 0 here and
    // 0.5 in preciseY.
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = yPx;
    return e;
}

// SDL puts all window changes under one event type and tells them apart by this second code.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// For events whose type alone carries the meaning, such as quitting or the app going to the
// background.
SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// A 16:9 window, one pixel per point: (640, 360) is the scene's origin, 72 pixels a unit.
eng::ViewMapping plainMapping() {
    return eng::ViewMapping(eng::Screen{1280, 720, 1}, eng::Camera{});
}

// One row of the table. Rows that expect no pointer may leave out the point and the pointer id,
// since the test compares those only for pointer kinds.
struct EventCase {
    const char* what;
    SDL_Event event;
    WindowEventKind kind;
    Vec2 point{};

    void PrintTo(const EventCase& c, std::ostream* os) { *os << c.what; }
    int64_t pointerId = 0;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.what;
}

class TranslateEvent : public ::testing::TestWithParam<EventCase> {};

// The kind is asserted first, so a wrong kind ends the case before its point is compared with
// fields that may not have been filled.
TEST_P(TranslateEvent, MeansWhatItShould) {
    const EventCase& c = GetParam();
    WindowEvent got = eng::translateEvent(c.event, plainMapping());
    ASSERT_EQ(got.kind, c.kind) << c.what;
    bool isPointer = c.kind == WindowEventKind::PointerDown || c.kind == WindowEventKind::PointerMove ||
                     c.kind == WindowEventKind::PointerUp;
    if (!isPointer) return;
    EXPECT_NEAR(got.point.x, c.point.x, 1e-3) << c.what;
    EXPECT_NEAR(got.point.y, c.point.y, 1e-3) << c.what;
    EXPECT_EQ(got.pointerId, c.pointerId) << c.what;
}

// Mouse rows expect this fixed id and finger rows their finger id. The points follow from 72
// pixels a unit with y upwards: a release at y = 360 - 144 is 2 units above the centre, and a
// finger at 0.75 of the width is at 960 pixels, 320 / 72 = 4.4444 units to the right.
constexpr int64_t kMouse = WindowEvent::kMousePointer;
const EventCase kEventCases[] = {
    {"left click",
     mouseButton(SDL_MOUSEBUTTONDOWN, 640 + 72, 360),
     WindowEventKind::PointerDown,
     {1, 0},
     kMouse},
    {"left release",
     mouseButton(SDL_MOUSEBUTTONUP, 640, 360 - 144),
     WindowEventKind::PointerUp,
     {0, 2},
     kMouse},
    {"mouse copy of a touch", mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID),
     WindowEventKind::None},
    {"mouse copy of a lift", mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID),
     WindowEventKind::None},
    {"right click", mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, 0, SDL_BUTTON_RIGHT), WindowEventKind::None},
    {"hover", mouseMotion(700, 300, 0), WindowEventKind::None},
    {"drag", mouseMotion(640 - 72, 360, SDL_BUTTON_LMASK), WindowEventKind::PointerMove, {-1, 0}, kMouse},
    {"drag copy of a finger", mouseMotion(640, 360, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID),
     WindowEventKind::None},
    {"finger down", finger(SDL_FINGERDOWN, 0.5f, 0.25f), WindowEventKind::PointerDown, {0, 2.5f}, 3},
    {"finger move", finger(SDL_FINGERMOTION, 0.75f, 0.5f), WindowEventKind::PointerMove, {4.4444f, 0}, 3},
    {"finger up", finger(SDL_FINGERUP, 0.5f, 0.5f, 7, 9), WindowEventKind::PointerUp, {0, 0}, 9},
    {"touch copy of a click", finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), WindowEventKind::None},
    {"touch copy of a release", finger(SDL_FINGERUP, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), WindowEventKind::None},
    {"escape", key(SDL_SCANCODE_ESCAPE), WindowEventKind::Back},
    {"android back", key(SDL_SCANCODE_AC_BACK), WindowEventKind::Back},
    {"held escape repeats nothing", key(SDL_SCANCODE_ESCAPE, 1), WindowEventKind::None},
    {"F11", key(SDL_SCANCODE_F11), WindowEventKind::ToggleFullscreen},
    {"another key", key(SDL_SCANCODE_A), WindowEventKind::None},
    {"window closed", plain(SDL_QUIT), WindowEventKind::Quit},
    {"resized", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), WindowEventKind::Resized},
    {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEventKind::FocusLost},
    {"focus gained", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEventKind::FocusGained},
    {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEventKind::EnterBackground},
    {"app to background", plain(SDL_APP_WILLENTERBACKGROUND), WindowEventKind::EnterBackground},
    {"app to foreground", plain(SDL_APP_DIDENTERFOREGROUND), WindowEventKind::EnterForeground},
};
// Test names come from the description of each row, and gtest needs them to be unique within the
// suite, so two rows must not share a text.
INSTANTIATE_TEST_SUITE_P(Events, TranslateEvent, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return caseName(info.param.what); });

// Counts only the events that come out as presses, so releases and dropped copies in the stream
// add nothing.
int pressesIn(const std::vector<SDL_Event>& stream, const eng::ViewMapping& mapping) {
    int presses = 0;
    for (const SDL_Event& e : stream)
        if (eng::translateEvent(e, mapping).kind == WindowEventKind::PointerDown) ++presses;
    return presses;
}

// The wheel turns where the mouse is, by its notches; a "natural" (flipped) wheel means the same
// scrolling as a plain one.
TEST(TranslateEventWheel, CarriesWhereAndHowFar) {
    struct Case {
        const char* what;
        SDL_Event event;
        WindowEventKind kind;
        Vec2 point, notches;
    };
    // The second row traces both parts: 144 points right and 72 down of the centre is (2, -1), and
    // the -2 notches keep their sign. Flipped, one notch up becomes -1.
    const Case cases[] = {
        {"up over the centre", wheel(1, 640, 360), WindowEventKind::Wheel, {0, 0}, {0, 1}},
        {"two notches down to the right",
         wheel(-2, 640 + 144, 360 + 72),
         WindowEventKind::Wheel,
         {2, -1},
         {0, -2}},
        {"flipped", wheel(1, 640, 360, SDL_MOUSEWHEEL_FLIPPED), WindowEventKind::Wheel, {0, 0}, {0, -1}},
        {"copy of a touch",
         wheel(1, 640, 360, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID),
         WindowEventKind::None,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowEvent got = eng::translateEvent(c.event, plainMapping());
        ASSERT_EQ(got.kind, c.kind);
        // A dropped event has no position or notches to compare.
        if (got.kind != WindowEventKind::Wheel) continue;
        EXPECT_NEAR(got.point.x, c.point.x, 1e-3);
        EXPECT_NEAR(got.point.y, c.point.y, 1e-3);
        EXPECT_FLOAT_EQ(got.wheel.x, c.notches.x);
        EXPECT_FLOAT_EQ(got.wheel.y, c.notches.y);
    }
}

TEST(TranslateEventStream, ATouchAndItsMouseCopyPressOnce) {
    // What SDL sends for one finger on a touch screen: the finger, then its synthetic mouse twin.
    std::vector<SDL_Event> touch{
        finger(SDL_FINGERDOWN, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID)};
    // The stream holds two down events, one from the finger and one from the mouse; counting both
    // would make one touch press twice.
    EXPECT_EQ(pressesIn(touch, plainMapping()), 1);
    // And for one mouse click with touch events from the mouse switched on: the reverse.
    std::vector<SDL_Event> click{
        mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
        mouseButton(SDL_MOUSEBUTTONUP, 640, 360), finger(SDL_FINGERUP, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)};
    EXPECT_EQ(pressesIn(click, plainMapping()), 1);
}

TEST(TranslateEventStream, PressesInTheSideBarsAreIgnoredButReleasesAreNot) {
    // A 2:1 window fitted with bars of 80 points each side, drawn at twice the density.
    eng::Camera camera;
    // The picture takes 1 / 1.125 = 0.8889 of the width. Of 1440 points that is 1280, which leaves
    // 160, or 80 on each side.
    camera.viewport = {(1 - 1 / 1.125f) * 0.5f, 0, 1 / 1.125f, 1};
    eng::ViewMapping mapping(eng::Screen{2880, 1440, 2}, camera);
    // x = 40 lies in the left bar, which spans 0 to 80.
    EXPECT_EQ(eng::translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 40, 360), mapping).kind,
              WindowEventKind::None);
    // 0.98 of 1440 points is 1411, past the right edge of the picture at 1360.
    EXPECT_EQ(eng::translateEvent(finger(SDL_FINGERDOWN, 0.98f, 0.5f), mapping).kind, WindowEventKind::None);
    // The release must come through even from a bar; otherwise a press that began in the picture
    // and was dragged out would never end.
    EXPECT_EQ(eng::translateEvent(mouseButton(SDL_MOUSEBUTTONUP, 40, 360), mapping).kind,
              WindowEventKind::PointerUp);

    // The picture is 720 points high for 10 units, so 72 points is one unit: this press is one
    // unit in from the left edge and half a unit above the centre. The mouse position stays in
    // points although the screen has two pixels to each.
    WindowEvent inside = eng::translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 80 + 72, 360 - 36), mapping);
    ASSERT_EQ(inside.kind, WindowEventKind::PointerDown);
    EXPECT_NEAR(inside.point.x, -eng::Camera::kViewWidth / 2 + 1, 1e-3);
    EXPECT_NEAR(inside.point.y, 0.5f, 1e-3);
}

}  // namespace
