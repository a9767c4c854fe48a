#pragma once
// Builders shared by the map's popups: the dimmed card, the round close button, progress rings,
// read-only meters and an icon with a number.

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ui {

// A backdrop over the whole view and a cream card on it; returns the card's object ("Card").
eng::SceneObject* popupCard(eng::SceneObject& root, eng::Vec2 size, eng::Color rim);

// A round close button with a cross.
eng::Button* closeButton(eng::SceneObject* parent, eng::Vec2 at, std::function<void()> onClick);

// A full grey track ring with a coloured ring over it that fills clockwise from the top; returns the
// coloured ring (fill 0), named `name`.
eng::Image* progressRing(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, float diameter,
                         eng::Color color);

// A read-only slider drawn as a bar whose fill follows the value (0 at first).
eng::Slider* meter(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                   eng::Color color);

// A picture and a number label to its right; returns the label, named `name`.
eng::Text* iconNumber(eng::SceneObject* parent, const std::string& name, const std::string& sprite,
                      eng::Vec2 at, float height, eng::Color color);

}  // namespace ui
