#include "engine/os/BackButton.h"

#include "engine/core/Engine.h"

namespace eng {

SceneObject* BackButton::press(Engine& engine) {
    // While a scene loads, the screen that asked for it must stay as it is.
    if (engine.scenes().isLoading()) return nullptr;
    // Pick first, call afterwards: a listener may close (destroy) its popup.
    Ref<BackButton> top;
    engine.forEachObject([&](SceneObject& o) {
        for (BackButton* b : o.getComponents<BackButton>())
            if (b->isActiveAndEnabled() && b->listenerCount() > 0) top = Ref<BackButton>(b);
    });
    BackButton* target = top.get();
    if (!target) return nullptr;
    SceneObject* heard = target->objectPtr();
    target->notify();
    return heard;
}

void BackButton::notify() {
    // A copy, so that a listener that adds or clears listeners does not pull the list from under us.
    auto listeners = listeners_;
    for (auto& l : listeners) l();
}

}  // namespace eng
