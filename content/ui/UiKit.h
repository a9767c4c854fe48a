#pragma once
// Small builders that scene and template code uses to lay out objects the way a scene editor would:
// a named object with a size, a picture or a label, a button with its click handler. Layout lives in
// content; these only save the repetition.

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

// The game's palette, shared by every screen.
namespace palette {
inline const eng::Color cream = eng::Color::rgba(255, 247, 236);
inline const eng::Color ink = eng::Color::rgba(74, 44, 82);
inline const eng::Color rose = eng::Color::rgba(240, 98, 146);
inline const eng::Color lilac = eng::Color::rgba(171, 134, 219);
inline const eng::Color gold = eng::Color::rgba(255, 196, 58);
inline const eng::Color teal = eng::Color::rgba(54, 196, 182);
inline const eng::Color mint = eng::Color::rgba(120, 214, 140);
inline const eng::Color coral = eng::Color::rgba(255, 122, 96);
inline const eng::Color shade = eng::Color::rgba(30, 12, 40, 150);
inline const eng::Color white = eng::Color::white();
}  // namespace palette

// A plain named object at a local position, with a size for taps and layout.
eng::SceneObject* node(eng::SceneObject* parent, const std::string& name, eng::Vec2 at = {}, eng::Vec2 size = {});

// A picture from the art table (a resource path, "emoji:GLYPH" or "shape:NAME").
eng::Image* picture(eng::SceneObject* parent, const std::string& name, const std::string& sprite, eng::Vec2 at,
                    eng::Vec2 size);

// A rounded panel in one colour; outline and gloss as the shape style gives.
eng::Image* panel(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Color color,
                  float cornerRadius = 0.3f);

eng::Text* label(eng::SceneObject* parent, const std::string& name, const std::string& text, eng::Vec2 at,
                 eng::Vec2 size, float fontSize, eng::Color color = palette::ink, bool bold = true);

// A pill-shaped button with a caption; `onClick` runs on every click.
eng::Button* button(eng::SceneObject* parent, const std::string& name, const std::string& caption, eng::Vec2 at,
                    eng::Vec2 size, eng::Color color, std::function<void()> onClick = nullptr);

// A horizontal bar: a dark track with a fill image whose fill amount shows a value.
eng::Image* bar(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Color fill,
                float amount = 1);

// A full-view dim backdrop that swallows taps, for popups.
eng::Image* backdrop(eng::SceneObject* parent);

}  // namespace ui
