#pragma once
// On a step panel's highlighted area: tapping the highlight presses the real button under it, so the
// player does what the step asks while everything else stays covered. The button is named by a
// reference, or, for a button of a popup that opens after the panel was made, by its path under the
// canvas (looked up at the tap).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Button;
}

class TriggerClick : public eng::Behaviour {
  public:
    eng::Ref<eng::SceneObject> target;
    // Tried in order when `target` is empty: the first active object with a button is pressed.
    std::vector<std::string> targetPaths;

    void triggerTheClick();
    // The object whose button a tap would press now, or none.
    eng::SceneObject* resolve() const;

    bool receivesTaps() const override { return true; }
    void onTap(const eng::TapEvent&) override { triggerTheClick(); }
};
