#pragma once
// What one SDL event means to the game, worked out without a window: pointer presses, drags and
// releases in scene units, the mouse wheel, the back key, full screen, quitting, resizing and the app going
// to the background. A touch reaches the game once: SDL's mouse copies of touches and touch copies of mouse
// clicks are dropped here, so a finger on a touch screen never taps twice.

#include <cstdint>

#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

class ViewMapping;

enum class WindowEventKind {
    None,
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Back,
    ToggleFullscreen,
    Quit,
    Resized,
    EnterBackground,
    EnterForeground,
    FocusLost,
    FocusGained,
};

struct WindowEvent {
    // The mouse's pointer id; fingers use SDL's finger ids.
    static constexpr int64_t kMousePointer = -1;

    WindowEventKind kind = WindowEventKind::None;
    Vec2 point{};           // scene units, for pointer events
    int64_t pointerId = 0;  // tells fingers apart during a drag
    Vec2 wheel{};           // Wheel: notches turned, y positive away from the player (scroll up)
};

// A press outside the camera's viewport (in the side bars) is ignored; moves and releases are kept
// so that a drag that leaves the picture still ends.
WindowEvent translateEvent(const SDL_Event& event, const ViewMapping& mapping);

}  // namespace eng
