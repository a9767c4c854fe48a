/*
 * Assembles popup parts from the basic UiKit builders. Where a part is made of several objects,
 * the returned one is the piece a caller goes on to use: the card to fill, the ring or slider that
 * shows a value, the text to rewrite.
 */
#include "content/ui/PopupCard.h"

#include "content/ui/UiKit.h"
#include "engine/os/BackButton.h"

namespace ui {

eng::SceneObject* popupCard(eng::SceneObject& root, eng::Vec2 size, eng::Color rim) {
    backdrop(&root);
    // The frame is 0.24 larger than the card, which leaves a rim of 0.12 on each side. Its corner
    // radius is larger by the same 0.12, so the rim keeps its width around the corners.
    eng::Image* frame = panel(&root, "Frame", {0, 0}, {size.x + 0.24f, size.y + 0.24f}, rim, 0.62f);
    frame->shape.gloss = 0.2f;
    eng::Image* card = panel(&root, "Card", {0, 0}, size, palette::cream, 0.5f);
    card->shape.outline = 0.05f;
    card->raycastTarget = true;  // taps on the card's empty parts stop here
    return &card->object();
}

eng::Button* closeButton(eng::SceneObject* parent, eng::Vec2 at, std::function<void()> onClick) {
    // The empty caption keeps button() from adding its own label; the cross is added below with
    // its own size.
    eng::Button* b = button(parent, "btnClose", "", at, {0.78f, 0.78f}, palette::coral, std::move(onClick));
    b->object().getComponent<eng::Image>()->shape.kind = eng::ShapeKind::Circle;
    label(&b->object(), "Cross", "X", {0, 0.02f}, {0.5f, 0.5f}, 0.42f, palette::white)->outline = true;
    // The back key closes the popup as its close button does.
    eng::Ref<eng::Button> ref(b);
    // The listener sits on the parent and can outlive the button, so it holds a Ref and tests it
    // first. Going through click() runs the button's own listeners, so onClick is not needed
    // twice.
    parent->addComponent<eng::BackButton>()->addListener([ref] {
        if (ref) ref->click();
    });
    return b;
}

eng::Image* progressRing(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, float diameter,
                         eng::Color color) {
    eng::Image* track = picture(parent, name + "Track", "", at, {diameter, diameter});
    track->shape.kind = eng::ShapeKind::Ring;
    track->shape.ringWidth = 0.26f;
    track->color = eng::Color::rgba(226, 214, 232);
    // The ring is a child of its track, so moving the track moves both, while moving the returned
    // ring would pull it off the track.
    eng::Image* ring = picture(&track->object(), name, "", {0, 0}, {diameter, diameter});
    ring->shape.kind = eng::ShapeKind::Ring;
    ring->shape.ringWidth = 0.26f;
    ring->shape.gloss = 0.3f;
    ring->color = color;
    ring->fillMethod = eng::FillMethod::Radial;
    ring->setFillAmount(0);
    return ring;
}

eng::Slider* meter(eng::SceneObject* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                   eng::Color color) {
    eng::SceneObject* o = node(parent, name, at, size);
    auto* slider = o->addComponent<eng::Slider>();
    slider->interactable = false;
    slider->fillRect = bar(o, "Fill", {0, 0}, size, color, 0);
    return slider;
}

eng::Text* iconNumber(eng::SceneObject* parent, const std::string& name, const std::string& sprite,
                      eng::Vec2 at, float height, eng::Color color) {
    // With height 1 at x = 0, the picture spans -1.2 to -0.2 and the label, 3 wide around 1.45,
    // starts at -0.05.
    picture(parent, name + "Icon", sprite, {at.x - height * 0.7f, at.y}, {height, height});
    // Left-aligned, starting just right of the picture.
    eng::Text* t = label(parent, name, "0", {at.x + height * 1.45f, at.y}, {height * 3.0f, height * 0.8f},
                         height * 0.62f, color);
    t->align = eng::TextAlign::Left;
    return t;
}

}  // namespace ui
