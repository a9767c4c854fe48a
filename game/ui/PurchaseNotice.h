#pragma once
// Why a purchase did not happen, said where the player looks: a short note on the screen for a few
// seconds and a shake of the button that was pressed. The upgrade screens share it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace purchaseNotice {

inline constexpr double kSeconds = 2.5;

// Shows `text` on `notice` (hidden again after kSeconds, on `owner`'s clock) and shakes `button`.
// Either may be missing.
void say(eng::Behaviour& owner, const eng::Ref<eng::Text>& notice, const std::string& text,
         eng::SceneObject* button);

}  // namespace purchaseNotice
