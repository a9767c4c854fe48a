/*
 * Builds the basic pieces of the interface, all of them starting from node(), which creates a
 * named object and sets its local position and size. The other builders add components to that
 * object and return the component, so callers can adjust it afterwards. Pictures and panels let
 * taps through unless the caller turns raycastTarget on; the backdrop turns it on itself.
 */
#include "content/ui/UiKit.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/TapCooldown.h"

namespace ui {

// Creates the object through the current engine, so one must be running. The position is relative
// to the parent.
eng::SceneObject* node(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size) {
    eng::SceneObject* o = eng::Engine::current().create(name, parent);
    o->setLocalPosition(at.x, at.y);
    o->setSize(size);
    return o;
}

eng::Image* picture(eng::SceneObject* parent, const std::string& name, const std::string& sprite,
                    eng::Vec2 at, eng::Vec2 size) {
    auto* img = node(parent, name, at, size)->addComponent<eng::Image>(sprite);
    img->raycastTarget = false;
    return img;
}

eng::Image* panel(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                  eng::Color color, float cornerRadius) {
    auto* img = node(parent, name, at, size)->addComponent<eng::Image>();
    img->color = color;
    img->shape.kind = eng::ShapeKind::Rounded;
    img->shape.cornerRadius = cornerRadius;
    // A panel that should stop taps needs this switched on by its caller, as popupCard does for
    // its card.
    img->raycastTarget = false;
    return img;
}

eng::Text* label(eng::SceneObject* parent, const std::string& name, const std::string& text, eng::Vec2 at,
                 eng::Vec2 size, float fontSize, eng::Color color, bool bold) {
    auto* t = node(parent, name, at, size)->addComponent<eng::Text>(text, fontSize);
    t->color = color;
    t->bold = bold;
    return t;
}

eng::Button* button(eng::SceneObject* parent, const std::string& name, const std::string& caption,
                    eng::Vec2 at, eng::Vec2 size, eng::Color color, std::function<void()> onClick) {
    eng::SceneObject* o = node(parent, name, at, size);
    // The face is not made with panel(), which would switch off raycastTarget on the button's own
    // image.
    auto* face = o->addComponent<eng::Image>();
    face->color = color;
    face->shape.kind = eng::ShapeKind::Pill;
    face->shape.gloss = 0.35f;
    face->shape.bevel = 0.08f;
    auto* b = o->addComponent<eng::Button>();
    // Calling an empty std::function throws, so a button without a handler gets no listener; one
    // can still be added later.
    if (onClick) b->addListener(std::move(onClick));
    if (!caption.empty()) {
        // The caption scales with the button: at 2.4 by 0.85 the label is 2.16 by 0.68 with a font
        // size of about 0.38.
        auto* t = label(o, "Label", caption, {0, 0.02f}, {size.x * 0.9f, size.y * 0.8f}, size.y * 0.45f,
                        palette::white);
        t->outline = true;
    }
    return b;
}

eng::Image* bar(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                eng::Color fill, float amount) {
    // A radius of half the height gives the bar round ends. The track takes the suffixed name, so
    // the plain name belongs to the fill image, which is the one returned.
    eng::Image* track = panel(parent, name + "Track", at, size, palette::shade, size.y / 2);
    eng::Image* value = panel(&track->object(), name, {0, 0}, size, fill, size.y / 2);
    value->fillMethod = eng::FillMethod::Horizontal;
    value->setFillAmount(amount);
    return value;
}

eng::Image* xpBadge(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, float diameter) {
    eng::Image* badge = panel(parent, name, at, {diameter, diameter}, palette::lilac, diameter / 2);
    badge->shape.kind = eng::ShapeKind::Circle;
    badge->shape.outline = 0.06f;
    badge->shape.gloss = 0.45f;
    label(&badge->object(), "Label", "XP", {0, 0.01f}, {diameter * 0.8f, diameter * 0.5f}, diameter * 0.42f,
          palette::white)
        ->outline = true;
    return badge;
}

eng::Image* backdrop(eng::SceneObject* parent) {
    // At one and a half times the view, the backdrop reaches a quarter of the view past each edge
    // when centred, so a popup somewhat off centre is still covered.
    auto* img =
        node(parent, "Backdrop", {0, 0}, {eng::Camera::kViewWidth * 1.5f, eng::Camera::kViewHeight * 1.5f})
            ->addComponent<eng::Image>();
    img->color = palette::shade;
    img->raycastTarget = true;  // nothing behind a popup takes a tap
    // Nor does the popup itself while it pops in: a tap meant for the game below must not press it.
    if (parent && !parent->getComponent<eng::TapCooldown>()) parent->addComponent<eng::TapCooldown>();
    return img;
}

}  // namespace ui
