#include "game/tutorial/TriggerClick.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/contract/Tags.h"

namespace {

eng::Button* buttonOf(eng::SceneObject* o) {
    return o && o->activeInHierarchy() ? o->getComponent<eng::Button>() : nullptr;
}

}  // namespace

eng::SceneObject* TriggerClick::resolve() const {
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
    if (button->interactable) button->click();
}
