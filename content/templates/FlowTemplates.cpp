/*
 * Builds the pause popup, the rating popup and the sponsored card, and registers each builder
 * under its template path. Each builder adds its controlling component to the root first, since
 * later steps need that pointer: the two popups capture it in their button actions, while the
 * sponsored card fills its fields with the widgets it is to drive. installSponsoredCards() is a
 * separate step that hands the advertising service the card's template path.
 */
#include "content/templates/FlowTemplates.h"

#include <memory>

#include "content/ui/UiKit.h"
#include "engine/core/Camera.h"
#include "engine/core/Templates.h"
#include "engine/os/BackButton.h"
#include "engine/services/SponsoredCard.h"
#include "engine/services/SponsoredCardService.h"
#include "game/contract/TemplatePaths.h"
#include "game/flow/PauseGame.h"
#include "game/meta/RatingPopup.h"
#include "game/meta/Settings.h"
#include "game/ui/PopupShowHide.h"

namespace {

using eng::SceneObject;
namespace pal = ui::palette;

SceneObject* card(SceneObject* root, const char* title, eng::Color ribbonColor, eng::Vec2 size) {
    eng::Image* c = ui::panel(root, "Card", {0, 0}, size, pal::cream, 0.5f);
    c->shape.outline = 0.08f;
    c->shape.bevel = 0.06f;
    eng::Image* ribbon =
        ui::panel(&c->object(), "Ribbon", {0, size.y / 2 + 0.05f}, {size.x * 0.75f, 1.0f}, ribbonColor, 0.5f);
    ribbon->shape.gloss = 0.35f;
    ribbon->shape.bevel = 0.08f;
    ui::label(&ribbon->object(), "Title", title, {0, 0.02f}, {size.x * 0.7f, 0.62f}, 0.54f, pal::white)
        ->outline = true;
    return &c->object();
}

void pausePopup(SceneObject& root) {
    auto* pause = root.addComponent<PauseGame>();
    // Grows in from here; the dim stays larger than the view the whole way.
    root.setLocalScale(0.6f);
    // The dim is a child and shrinks with the root, so it is enlarged to compensate: 0.6 times 1.8
    // is 1.08, still over full size at the smallest point.
    ui::backdrop(&root)->object().setLocalScale(1.8f);
    SceneObject* c = card(&root, "PAUSED", pal::lilac, {6.6f, 5.6f});
    ui::picture(c, "Icon", "emoji:☕", {0, 1.5f}, {1.1f, 1.1f});
    ui::label(c, "Hint", "Take a breather - the shop waits for you.", {0, 0.7f}, {6, 0.34f}, 0.28f, pal::ink,
              false);
    ui::button(c, "btnContinue", "CONTINUE", {0, -0.35f}, {4.4f, 1.05f}, pal::rose,
               [pause] { pause->ContinueGame(); });
    // The back button takes the same path as CONTINUE, so both ways of leaving the popup behave
    // alike.
    root.addComponent<eng::BackButton>()->addListener([pause] { pause->ContinueGame(); });
    ui::button(c, "btnReplay", "REPLAY", {-1.2f, -1.75f}, {2.2f, 0.85f}, pal::lilac,
               [pause] { pause->replayLevel(); });
    ui::button(c, "btnMap", "MAP", {1.2f, -1.75f}, {2.2f, 0.85f}, pal::teal, [pause] { pause->goToMap(); });
    // The settings open over the pause popup, which stays behind them.
    eng::Button* gear = ui::button(c, "btnSettings", "", {2.55f, 1.55f}, {0.9f, 0.9f}, pal::lilac);
    // Relies on ui::button() putting an Image on the button's own object; the result is used
    // without a null check.
    gear->object().getComponent<eng::Image>()->shape.kind = eng::ShapeKind::Circle;
    ui::picture(&gear->object(), "Icon", "Images/settings", {0, 0}, {0.6f, 0.6f});
    auto* opener = gear->object().addComponent<PopupShowHide>();
    // Only the path is stored here; the settings popup is asked for when the gear is pressed.
    opener->PopupToShow.templatePath = Settings::Template;
    gear->addListener([opener] { opener->showPopup(); });
}

void ratingPopup(SceneObject& root) {
    auto* rating = root.addComponent<RatingPopup>();
    ui::backdrop(&root);
    SceneObject* c = card(&root, "ENJOYING GLIMMORA?", pal::gold, {7.6f, 5.4f});
    // Five stars 1.2 apart, centred on the card: x runs -2.4, -1.2, 0, 1.2, 2.4. They are plain
    // pictures without an action; rating goes through the button below.
    for (int i = 0; i < 5; ++i)
        ui::picture(c, "Star" + std::to_string(i + 1), "Images/star_on",
                    {-2.4f + 1.2f * static_cast<float>(i), 1.3f}, {1.0f, 1.0f});
    ui::label(c, "Ask", "A few stars in the store help us a lot!", {0, 0.25f}, {7, 0.38f}, 0.32f, pal::ink,
              false);
    ui::button(c, "btnRate", "RATE NOW", {0, -0.85f}, {4.2f, 1.0f}, pal::rose,
               [rating] { rating->rateApp(); });
    ui::button(c, "btnNo", "NO, THANKS", {0, -2.0f}, {3.2f, 0.75f}, pal::lilac,
               [rating] { rating->hateApp(); });
    // Closing calls a different method from NO, THANKS, so the component can tell a dismissal from
    // a refusal.
    eng::Button* close = ui::button(c, "btnClose", "", {3.55f, 2.45f}, {0.8f, 0.8f}, pal::coral,
                                    [rating] { rating->closePopup(); });
    ui::picture(&close->object(), "X", "emoji:✖️", {0, 0}, {0.42f, 0.42f});
}

void sponsoredCard(SceneObject& root) {
    auto* sponsored = root.addComponent<eng::SponsoredCard>();
    eng::Image* dim = ui::backdrop(&root);
    // Replaces the backdrop's colour with a nearly opaque ink. The alpha is set after the colour,
    // as assigning the colour overwrites it.
    dim->color = pal::ink;
    dim->color.a = 0.94f;
    eng::Image* c = ui::panel(&root, "Card", {0, 0}, {10.5f, 6.8f}, pal::white, 0.5f);
    c->shape.gloss = 0.15f;
    SceneObject* k = &c->object();
    // As wide as the card and flush with its top: centre 1.55 plus half of 3.7 gives 3.4, which is
    // half the card's height of 6.8.
    eng::Image* band = ui::panel(k, "Band", {0, 1.55f}, {10.5f, 3.7f}, pal::lilac, 0.5f);
    band->shape.gloss = 0.3f;
    ui::picture(&band->object(), "Product", "emoji:🛍️", {-2.9f, 0}, {2.4f, 2.4f});
    ui::picture(&band->object(), "Sparkle", "emoji:✨", {-1.6f, 1.0f}, {0.9f, 0.9f});
    ui::label(&band->object(), "Headline", "Glimmora Gold Club", {1.5f, 0.45f}, {5.6f, 0.62f}, 0.56f,
              pal::white)
        ->outline = true;
    ui::label(&band->object(), "Line", "New looks for your shops every week", {1.5f, -0.35f}, {5.6f, 0.36f},
              0.3f, pal::white, false);
    eng::Image* tag = ui::panel(k, "Tag", {-4.0f, 3.05f}, {2.0f, 0.5f}, pal::gold, 0.25f);
    ui::label(&tag->object(), "Text", "SPONSORED", {0, 0}, {1.8f, 0.3f}, 0.24f, pal::ink);
    ui::label(k, "Thanks", "Watch to the end for your reward", {0, -1.15f}, {9, 0.4f}, 0.34f, pal::ink);
    sponsored->progress = ui::bar(k, "Progress", {0, -2.1f}, {8.6f, 0.3f}, pal::rose, 0);
    eng::Image* ring = ui::panel(k, "Countdown", {4.3f, -2.95f}, {0.9f, 0.9f}, pal::ink, 0.45f);
    ring->shape.kind = eng::ShapeKind::Circle;
    // The text is only a starting value; the component is given the label so that it can rewrite
    // the number.
    sponsored->countdown =
        ui::label(&ring->object(), "Seconds", "5", {0, 0.02f}, {0.8f, 0.5f}, 0.44f, pal::white);
    // No action is passed here, unlike the popups' buttons. The button is handed to the component,
    // which is left to decide what closing means.
    eng::Button* close = ui::button(k, "btnClose", "", {4.75f, 3.0f}, {0.85f, 0.85f}, pal::coral);
    ui::picture(&close->object(), "X", "emoji:✖️", {0, 0}, {0.44f, 0.44f});
    sponsored->closeButton = close;
}

}  // namespace

void registerFlowTemplates(eng::Templates& templates) {
    templates.add(TemplatePaths::PausePopup, pausePopup);
    templates.add(TemplatePaths::RateUs, ratingPopup);
    // The same constant goes to the service in installSponsoredCards(); the two must match for the
    // card to be found by its path.
    templates.add(kSponsoredCardTemplate, sponsoredCard);
}

void installSponsoredCards() {
    // The service is passed as a unique_ptr, so ownership moves to AdvertisingService.
    eng::AdvertisingService::install(std::make_unique<eng::SponsoredCardService>(kSponsoredCardTemplate));
}
