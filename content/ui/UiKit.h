#pragma once
// Small builders that scene and template code uses to lay out objects the way a scene editor would:
// a named object with a size, a picture or a label, a button with its click handler. Layout lives in
// content; these only save the repetition.

#include <functional>
#include <string>

#include "content/art/GamePalette.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

// The game's palette, shared by every screen.
namespace palette = GamePalette;

// A plain named object at a local position, with a size for taps and layout.
eng::SceneObject* node(eng::SceneObject* parent, const std::string& name, eng::Vec2 at = {},
                       eng::Vec2 size = {});

// A picture from the art table (a resource path, "emoji:GLYPH" or "shape:NAME").
eng::Image* picture(eng::SceneObject* parent, const std::string& name, const std::string& sprite,
                    eng::Vec2 at, eng::Vec2 size);

// A rounded panel in one colour; outline and gloss as the shape style gives.
eng::Image* panel(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                  eng::Color color, float cornerRadius = 0.3f);

eng::Text* label(eng::SceneObject* parent, const std::string& name, const std::string& text, eng::Vec2 at,
                 eng::Vec2 size, float fontSize, eng::Color color = palette::ink, bool bold = true);

// A pill-shaped button with a caption; `onClick` runs on every click.
eng::Button* button(eng::SceneObject* parent, const std::string& name, const std::string& caption,
                    eng::Vec2 at, eng::Vec2 size, eng::Color color, std::function<void()> onClick = nullptr);

// A horizontal bar: a dark track with a fill image whose fill amount shows a value.
eng::Image* bar(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                eng::Color fill, float amount = 1);

// The experience icon: a round badge reading "XP", never to be taken for a star.
eng::Image* xpBadge(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, float diameter);

// A full-view dim backdrop that swallows taps, for popups.
eng::Image* backdrop(eng::SceneObject* parent);

}  // namespace ui
