/*
 * Taps and drags go through follow(), which turns the touched point into a value for setValue();
 * that clamps it, updates the pictures, then calls the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/input/TapRouter.h"

namespace eng {

void Slider::setValue(float v) {
    v = clamp(v);
    if (v == value_) return;
    value_ = v;
    showValue();
    // Iterating a copy lets a listener add another without upsetting this loop.
    auto listeners = listeners_;
    for (auto& l : listeners) l(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clamp(v);
    showValue();
}

void Slider::showValue() {
    if (fillRect) fillRect->setFillAmount(normalizedValue());
    if (SceneObject* handle = handleRect.get()) {
        const float width = object().size().x;
        Vec3 at = handle->localPosition();
        at.x = -width / 2 + width * normalizedValue();
        handle->setLocalPosition(at);
    }
}

void Slider::onTap(const TapEvent& e) {
    follow(e.point);
}

void Slider::follow(Vec2 point) {
    if (!interactable) return;
    float width = object().size().x;
    if (width <= 0) return;
    Vec3 local = object().worldToLocal({point.x, point.y, 0});
    // Local x is 0 at the centre: with width 4, x = 1 gives 0.75.
    float t = (local.x + width / 2) / width;
    setValue(minValue + (maxValue - minValue) * t);
}

}  // namespace eng
