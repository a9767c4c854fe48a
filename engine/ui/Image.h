#pragma once
// A picture on a scene object: a sprite by resource path, tinted by colour, optionally filled only in
// part (bars and clock dials). The picture covers the object's size.

#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Where filling starts: left/bottom for bars; for radial fills the top (End: the bottom).
enum class FillOrigin { Start, End };

// The outline of a picture the renderer draws itself (panels, bars, rings, buttons, stars).
enum class ShapeKind { Rect, Rounded, Pill, Circle, Ring, Star, Sparkle, Diamond, Heart };

// How a shape looks. Lengths are local units of the object, so a scaled popup keeps its proportions.
// The shape is drawn in the image's colour; rim and lip are darker shades of it, the gloss is white.
struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rect;
    float cornerRadius = 0.2f;  // Rounded
    float outline = 0;          // width of a darker rim inside the edge
    float ringWidth = 0.22f;    // Ring: thickness as a fraction of the radius
    float gloss = 0;            // 0..1: strength of a soft white sheen over the upper part
    float bevel = 0;            // height of a darker lip along the bottom edge (pressable look)
    float feather = 0;          // 0..1: edge softness as a fraction of the half size (smoke puffs)
    friend bool operator==(const ShapeStyle&, const ShapeStyle&) = default;
};

class Image : public Graphic {
  public:
    Image() { raycastTarget = true; }
    explicit Image(std::string spritePath) : sprite(std::move(spritePath)) { raycastTarget = true; }

    // A resource path looked up in the art table ("Graphics/INGAME Top GUI/clock1"), "shape:NAME" for
    // one of the renderer's shapes ("shape:panel", "shape:button", "shape:ring", ...), or
    // "emoji:GLYPH" for a glyph of the emoji font. Empty draws `shape` in the image's colour.
    std::string sprite;
    ShapeStyle shape;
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
