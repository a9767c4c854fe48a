/*
 * Passes a tap on the highlight to a button elsewhere in the scene. resolve() picks the object
 * anew at each call, buttonOf() decides whether its button can be reached, and triggerTheClick()
 * presses it.
 */
#include "game/tutorial/TriggerClick.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/contract/Tags.h"

namespace {

// A popup still popping in holds back the taps on its buttons; a press through the highlight waits too.
bool heldBack(const eng::SceneObject* o) {
    // Starts at the object itself and climbs through its parents, so a popup's root can hold back
    // a button deep inside it.
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->alive() && c->enabled() && c->holdsTapsBack()) return true;
    return false;
}

eng::Button* buttonOf(eng::SceneObject* o) {
    return o && o->activeInHierarchy() && !heldBack(o) ? o->getComponent<eng::Button>() : nullptr;
}

}  // namespace

eng::SceneObject* TriggerClick::resolve() const {
    // A set target is final: while it cannot be pressed, the paths are not tried.
    if (target) return buttonOf(target.get()) ? target.get() : nullptr;
    eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas);
    if (!canvas) return nullptr;
    for (const std::string& path : targetPaths)
        if (eng::SceneObject* o = canvas->find(path); buttonOf(o)) return o;
    return nullptr;
}

void TriggerClick::triggerTheClick() {
    eng::SceneObject* o = resolve();
    eng::Button* button = buttonOf(o);
    if (!button) {
        eng::log::warning("tutorial highlight: no button to press");
        return;
    }
    // resolve() does not look at this flag, so a disabled button is still found and the tap ends
    // here without a warning.
    if (button->interactable) button->click();
}
