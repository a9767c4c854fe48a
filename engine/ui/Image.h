#pragma once
// A picture on a scene object: a sprite by resource path, tinted by colour, optionally filled only in
// part (bars and clock dials). The picture covers the object's size.

#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Where filling starts: left/bottom for bars; for radial fills the top, going clockwise.
enum class FillOrigin { Start, End };

class Image : public Graphic {
public:
    Image() { raycastTarget = true; }
    explicit Image(std::string spritePath) : sprite(std::move(spritePath)) { raycastTarget = true; }

    std::string sprite;  // resource path, e.g. "Graphics/INGAME Top GUI/clock1"; empty draws a plain shape
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool fillClockwise = true;
    bool preserveAspect = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }

private:
    float fillAmount_ = 1;
};

}  // namespace eng
