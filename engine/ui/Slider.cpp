#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/input/TapRouter.h"

namespace eng {

void Slider::setValue(float v) {
    v = clamp(v);
    if (v == value_) return;
    value_ = v;
    showValue();
    auto listeners = listeners_;
    for (auto& l : listeners) l(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clamp(v);
    showValue();
}

void Slider::onTap(const TapEvent& e) {
    if (!interactable) return;
    float width = object().size().x;
    if (width <= 0) return;
    Vec3 local = object().worldToLocal({e.point.x, e.point.y, 0});
    float t = (local.x + width / 2) / width;
    setValue(minValue + (maxValue - minValue) * t);
}

}  // namespace eng
