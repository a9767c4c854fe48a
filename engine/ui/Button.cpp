#include "engine/ui/Button.h"

namespace eng {

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    Ref<Button> self(this);
    // Copy: a listener may add or remove listeners, or destroy the button.
    auto listeners = listeners_;
    for (auto& l : listeners) {
        if (!self) return;
        l();
    }
}

}  // namespace eng
