#pragma once
// A slider: a value between min and max; listeners hear every change. A tap sets the value from the
// point touched, and a drag along it follows the finger.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/TapRouter.h"
#include "engine/ui/Image.h"

namespace eng {

class Slider : public Behaviour, public DragHandler {
  public:
    // The picture that shows the value: its fill amount follows the value (a bar's fill).
    Ref<Image> fillRect;
    // A knob that rides along the slider's width at the value (optional).
    Ref<SceneObject> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;

    float value() const { return value_; }
    // Clamps to [min, max]; listeners run only when the value changes.
    void setValue(float v);
    // Sets the value without telling the listeners (a screen showing a stored value).
    void setValueWithoutNotify(float v);
    float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    }
    void addListener(std::function<void(float)> l) { listeners_.push_back(std::move(l)); }

    // Dragging along the slider sets the value from the touch point.
    bool receivesTaps() const override { return interactable; }
    void onTap(const TapEvent& e) override;
    void onBeginDrag(const DragEvent& e) override { follow(e.point); }
    void onDrag(const DragEvent& e) override { follow(e.point); }
    void onEndDrag(const DragEvent& e) override { follow(e.point); }

  private:
    void follow(Vec2 point);
    void showValue();
    float clamp(float v) const { return v < minValue ? minValue : (v > maxValue ? maxValue : v); }
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace eng
