#pragma once
// Something drawn with a colour: the base of images and text, and what fade and colour tweens act on.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    // Whether this graphic stops taps from reaching what lies below it.
    bool raycastTarget = false;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    bool receivesTaps() const override { return raycastTarget; }
    bool handlesTaps() const override { return false; }
};

}  // namespace eng
