/*
 * Turns one SDL event into at most one WindowEvent, using nothing but the event and the mapping
 * passed in. translateEvent picks the member of the SDL union that matches the event's type and
 * hands it to a helper, which filters it and converts its position to scene units. An event that
 * is filtered out or unknown comes back as a default WindowEvent, whose kind is None. Nothing is
 * remembered between calls, so pairing a press with its release is left to the caller.
 */
#include "engine/os/WindowEvents.h"

#include <SDL.h>

#include "engine/render/ViewMapping.h"

namespace eng {
namespace {

WindowEvent pointer(WindowEventKind kind, Vec2 point, int64_t id) {
    return {kind, point, id};
}

// Back through the one mapping rather than redoing its high-DPI and letterbox arithmetic here.
bool insideViewport(const ViewMapping& mapping, Vec2 scene) {
    Vec2 px = mapping.sceneToPixel(scene);
    return mapping.insideViewport(px.x, px.y);
}

WindowEvent mouseButton(const SDL_MouseButtonEvent& b, const ViewMapping& mapping, bool down) {
    // SDL_TOUCH_MOUSEID: SDL's mouse copy of a touch; the finger event already carries it.
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return {};
    Vec2 scene = mapping.windowToScene(static_cast<float>(b.x), static_cast<float>(b.y));
    // The release returns before the viewport test; placed after it, a button let go over a side
    // bar would give None and the press would never end.
    if (!down) return pointer(WindowEventKind::PointerUp, scene, WindowEvent::kMousePointer);
    if (!insideViewport(mapping, scene)) return {};
    return pointer(WindowEventKind::PointerDown, scene, WindowEvent::kMousePointer);
}

WindowEvent mouseWheel(const SDL_MouseWheelEvent& w, const ViewMapping& mapping) {
    if (w.which == SDL_TOUCH_MOUSEID) return {};
    // With natural scrolling SDL reports both axes negated and marks the event flipped, so a
    // preciseY of -1 becomes 1 here and the sign means the same on every system.
    const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    WindowEvent e{WindowEventKind::Wheel,
                  mapping.windowToScene(static_cast<float>(w.mouseX), static_cast<float>(w.mouseY)),
                  WindowEvent::kMousePointer};
    // The precise values keep fractions of a notch, which touchpads and fine wheels send and the
    // integer fields would lose.
    e.wheel = {flip * w.preciseX, flip * w.preciseY};
    return e;
}

WindowEvent mouseMotion(const SDL_MouseMotionEvent& m, const ViewMapping& mapping) {
    // Hover is not a drag: only moves with the button held count.
    if (m.which == SDL_TOUCH_MOUSEID || !(m.state & SDL_BUTTON_LMASK)) return {};
    Vec2 scene = mapping.windowToScene(static_cast<float>(m.x), static_cast<float>(m.y));
    return pointer(WindowEventKind::PointerMove, scene, WindowEvent::kMousePointer);
}

WindowEvent finger(const SDL_TouchFingerEvent& f, const ViewMapping& mapping) {
    // SDL_MOUSE_TOUCHID: a touch copy of a mouse click; the mouse event already carries it.
    if (f.touchId == SDL_MOUSE_TOUCHID) return {};
    // SDL gives finger positions as fractions of the window, not in points like the mouse, hence
    // the different mapping call.
    Vec2 scene = mapping.normalizedToScene(f.x, f.y);
    int64_t id = static_cast<int64_t>(f.fingerId);
    switch (f.type) {
        case SDL_FINGERDOWN:
            if (!insideViewport(mapping, scene)) return {};
            return pointer(WindowEventKind::PointerDown, scene, id);
        case SDL_FINGERMOTION:
            return pointer(WindowEventKind::PointerMove, scene, id);
        case SDL_FINGERUP:
            return pointer(WindowEventKind::PointerUp, scene, id);
        default:
            return {};
    }
}

WindowEvent key(const SDL_KeyboardEvent& k) {
    // A held key sends repeated key-downs; without this, holding F11 would keep flipping full
    // screen and holding Escape would go back again and again.
    if (k.repeat) return {};
    switch (k.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return {WindowEventKind::Back};
        case SDL_SCANCODE_F11:
            return {WindowEventKind::ToggleFullscreen};
        default:
            return {};
    }
}

WindowEvent window(const SDL_WindowEvent& w) {
    switch (w.event) {
        // SDL sends SIZE_CHANGED for resizes made by the program as well as by the user, while its
        // RESIZED event covers only the latter.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return {WindowEventKind::Resized};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return {WindowEventKind::FocusLost};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return {WindowEventKind::FocusGained};
        // Minimizing and restoring a desktop window give the same kinds as a mobile app leaving
        // and returning, so the receiver needs one path for both.
        case SDL_WINDOWEVENT_MINIMIZED:
            return {WindowEventKind::EnterBackground};
        case SDL_WINDOWEVENT_RESTORED:
            return {WindowEventKind::EnterForeground};
        default:
            return {};
    }
}

}  // namespace

WindowEvent translateEvent(const SDL_Event& event, const ViewMapping& mapping) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return mouseButton(event.button, mapping, true);
        case SDL_MOUSEBUTTONUP:
            return mouseButton(event.button, mapping, false);
        case SDL_MOUSEMOTION:
            return mouseMotion(event.motion, mapping);
        case SDL_MOUSEWHEEL:
            return mouseWheel(event.wheel, mapping);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return finger(event.tfinger, mapping);
        case SDL_KEYDOWN:
            return key(event.key);
        case SDL_WINDOWEVENT:
            return window(event.window);
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return {WindowEventKind::Quit};
        case SDL_APP_WILLENTERBACKGROUND:
            return {WindowEventKind::EnterBackground};
        case SDL_APP_DIDENTERFOREGROUND:
            return {WindowEventKind::EnterForeground};
        default:
            return {};
    }
}

}  // namespace eng
