/*
 * Puts up the note and shakes the button as two independent steps, so a missing note does not stop
 * the shake.
 */
#include "game/ui/PurchaseNotice.h"

#include <cmath>
#include <numbers>

#include "engine/tween/TweenManager.h"

namespace purchaseNotice {

void say(eng::Behaviour& owner, const eng::Ref<eng::Text>& notice, const std::string& text,
         eng::SceneObject* button) {
    if (eng::Text* t = notice.get()) {
        t->text = text;
        t->object().setActive(true);
        // Without this, the first hide would cut a second note short: one said 2 s after the first
        // stays until 4.5 s, not 2.5 s.
        owner.cancelInvoke("hidePurchaseNotice");
        owner.invoke("hidePurchaseNotice", kSeconds, [notice] {
            if (notice) notice->object().setActive(false);
        });
    }
    // During a shake the button is off its place, and reading that as home would leave it shifted
    // for good.
    if (!button || eng::tween::isTweening(*button)) return;
    const eng::Vec3 home = button->localPosition();
    eng::Ref<eng::SceneObject> b = button;
    eng::tween::value(*button, 0, 1, 0.4f, [b, home](float t) {
        if (!b) return;
        // Three full swings as t goes from 0 to 1, the first the widest; the factor (1 - t) brings
        // dx to 0, so the button ends at home.
        const float dx = 0.12f * std::sin(t * 6.0f * std::numbers::pi_v<float>) * (1 - t);
        b->setLocalPosition(home.x + dx, home.y, home.z);
    });
}

}  // namespace purchaseNotice
