/*
 * Builds the popup that offers a shop for sale and the one that announces an opened shop. Both get
 * the same picture list and the same picture with a halo, and keep the image in a field so that
 * their component can change it. Buying and moving on go through component methods, while plain
 * closing is a click listener that destroys the whole popup from its root.
 */
#include "content/templates/UnlockTemplates.h"

#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/ui/ParticleBurst.h"
#include "game/audio/SoundManager.h"
#include "game/contract/TemplatePaths.h"
#include "game/meta/UnlockRestaurant.h"
#include "game/meta/UnlockRestaurantComplete.h"

namespace {

using eng::SceneObject;
namespace pal = ui::palette;

// Shops 2 to 4, at entry shop - 2.
const std::vector<std::string> kShopPictures{"Images/shop2", "Images/shop3", "Images/shop4"};

eng::Image* shopPicture(SceneObject* card, float y) {
    eng::Image* halo = ui::picture(card, "Halo", "", {0, y}, {2.4f, 2.4f});
    halo->shape.kind = eng::ShapeKind::Circle;
    halo->shape.gloss = 0.4f;
    halo->color = eng::Color::rgba(255, 226, 238);
    return ui::picture(card, "RestaurantImage", kShopPictures[0], {0, y}, {1.7f, 1.7f});
}

// Captures an eng::Ref made from the root, not the reference parameter itself, because the click
// comes long after this call has returned. Destroying the root takes the card and its widgets
// along.
void closeOnClick(eng::Button* button, SceneObject& root) {
    eng::Ref<SceneObject> self = &root;
    button->addListener([self] {
        SoundManager::instance()->SoundButtonClick();
        eng::destroy(self);
    });
}

}  // namespace

void buildUnlockRestaurant(eng::SceneObject& root) {
    auto* offer = root.addComponent<UnlockRestaurant>();
    SceneObject* card = ui::popupCard(root, {8.4f, 6.6f}, pal::teal);
    ui::label(card, "Title", "OPEN THIS SHOP?", {0, 2.6f}, {7, 0.6f}, 0.5f, pal::teal)->shadow = true;
    // No callback is passed here because closeOnClick adds the listener.
    eng::Button* close = ui::closeButton(card, {3.85f, 2.95f}, nullptr);
    closeOnClick(close, root);
    offer->RestaurantImages = kShopPictures;
    offer->RestaurantImage = shopPicture(card, 1.0f);
    ui::label(card, "Caption", "Open it now for", {0, -0.55f}, {6, 0.36f}, 0.32f, pal::ink, false);
    SceneObject* price = ui::node(card, "Price", {0, -1.25f});
    offer->coinsCost = ui::iconNumber(price, "coinsCost", "Images/coin", {-2.0f, 0}, 0.55f, pal::ink);
    offer->gemsCost = ui::iconNumber(price, "gemsCost", "Images/gem", {1.0f, 0}, 0.55f, pal::ink);
    offer->txtMissing = ui::label(card, "Missing", "", {0, -1.85f}, {8, 0.36f}, 0.32f, pal::coral);
    ui::button(card, "btnBuy", "OPEN", {0, -2.55f}, {3.2f, 0.85f}, pal::teal,
               [offer] { offer->unlockRestaurants(); });
}

void buildUnlockRestaurantComplete(eng::SceneObject& root) {
    auto* popup = root.addComponent<UnlockRestaurantComplete>();
    SceneObject* card = ui::popupCard(root, {8.4f, 6.6f}, pal::gold);
    ui::label(card, "Title", "A NEW SHOP IS OPEN!", {0, 2.6f}, {7.4f, 0.6f}, 0.5f, pal::rose)->shadow = true;
    popup->RestaurantImages = kShopPictures;
    popup->RestaurantImage = shopPicture(card, 0.85f);
    // Centred on the shop picture, so both must move together if 0.85 changes. With playOnEnable
    // set, no call is needed to start the burst.
    auto* confetti = ui::node(card, "Confetti", {0, 0.85f})->addComponent<eng::ParticleBurst>();
    confetti->kind = eng::ParticleKind::Confetti;
    confetti->color = pal::gold;
    confetti->count = 18;
    confetti->spread = 2.2f;
    confetti->playOnEnable = true;
    ui::label(card, "Caption", "New customers, new goods, new levels.", {0, -0.9f}, {7.4f, 0.34f}, 0.3f,
              pal::ink, false);
    popup->PopupToShow = TemplatePaths::PrePlay;
    // This button and btnAwesome have the same place and size, so showing both would stack them.
    // The component holds each in a field and can tell them apart: this one runs OpenRestaurant,
    // the other just closes the popup.
    popup->btnOpenRestaurant = ui::button(card, "btnOpenRestaurant", "LET'S GO", {0, -2.2f}, {3.4f, 0.95f},
                                          pal::rose, [popup] { popup->OpenRestaurant(); });
    popup->btnAwesome = ui::button(card, "btnAwesome", "AWESOME!", {0, -2.2f}, {3.4f, 0.95f}, pal::teal);
    closeOnClick(popup->btnAwesome.get(), root);
}
