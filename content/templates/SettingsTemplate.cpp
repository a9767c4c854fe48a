/*
 * Builds the settings and reward popups out of cards, labels, sliders and buttons. Each builder
 * first adds the component with the behaviour to the root, then hangs the widgets on a card and
 * stores in the component's fields those it has to reach later. Button callbacks capture that
 * component's pointer, so it must exist before the buttons are made. Registration builds nothing:
 * it only hands over the builders under their template keys.
 */
#include "content/templates/SettingsTemplate.h"

#include <cmath>
#include <string>

#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/core/Templates.h"
#include "engine/ui/Slider.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/meta/RewardPopup.h"
#include "game/meta/Settings.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;

// Track, fill and knob all take their geometry from this width: the knob starts at -4.2 / 2 =
// -2.1, the left end of the track.
constexpr float kSliderWidth = 4.2f;

// A volume row: icon, caption, a slider the player taps or drags, and the value in per cent.
eng::Slider* volumeRow(SceneObject* card, const char* name, const char* caption, const char* icon, float y,
                       eng::Color color) {
    SceneObject* row = ui::node(card, name, {0, y});
    ui::picture(row, "Icon", icon, {-4.25f, 0}, {0.8f, 0.8f});
    eng::Text* title = ui::label(row, "Caption", caption, {-2.95f, 0}, {1.7f, 0.42f}, 0.38f, pal::ink);
    title->align = eng::TextAlign::Left;
    // Taller than it looks, so a finger finds it.
    SceneObject* track = ui::node(row, "Slider", {0.05f, 0}, {kSliderWidth, 1.2f});
    auto* slider = track->addComponent<eng::Slider>();
    slider->fillRect = ui::bar(track, "Fill", {0, 0}, {kSliderWidth, 0.36f}, color, 0);
    eng::Image* knob = ui::picture(track, "Knob", "", {-kSliderWidth / 2, 0}, {0.62f, 0.62f});
    knob->shape = {.kind = eng::ShapeKind::Circle, .outline = 0.08f, .gloss = 0.5f};
    knob->color = pal::white;
    slider->handleRect = &knob->object();
    eng::Text* percent = ui::label(row, "Value", "0%", {3.05f, 0}, {1.1f, 0.38f}, 0.34f, pal::ink);
    // The listener holds an eng::Ref and tests it before writing, so a change that arrives after
    // the label is gone is ignored.
    eng::Ref<eng::Text> shown(percent);
    slider->addListener([shown](float v) {
        // Rounds to the nearest whole: 0.756 gives 75.6 and shows 76%, where the cast alone would
        // cut it to 75.
        if (shown) shown->text = std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
    });
    return slider;
}

void settingsPopup(SceneObject& root) {
    auto* settings = root.addComponent<Settings>();
    auto* volumes = root.addComponent<SettingSoundMusic>();
    SceneObject* card = ui::popupCard(root, {10.6f, 5.5f}, pal::lilac);
    ui::picture(card, "Gear", "Images/settings", {-1.85f, 2.05f}, {0.75f, 0.75f});
    ui::label(card, "Title", "SETTINGS", {0.35f, 2.05f}, {5, 0.7f}, 0.62f, pal::rose)->shadow = true;

    volumes->sliderSound = volumeRow(card, "SoundRow", "SOUND", "emoji:🔊", 0.95f, pal::teal);
    volumes->sliderMusic = volumeRow(card, "MusicRow", "MUSIC", "emoji:🎵", -0.2f, pal::rose);
    // Made without a caption because its label is added below as a child of its own, which
    // Settings can reach through txtMusicSwitch. The left edge, 4.3 - 0.65 = 3.65, just clears the
    // row's percentage, which ends at 3.05 + 0.55 = 3.6.
    eng::Button* toggle = ui::button(card, "btnMusicSwitch", "", {4.3f, -0.2f}, {1.3f, 0.8f}, pal::lilac,
                                     [settings] { settings->switchMusic(); });
    settings->txtMusicSwitch =
        ui::label(&toggle->object(), "Label", "ON", {0, 0.02f}, {1.1f, 0.5f}, 0.36f, pal::white);
    settings->txtMusicSwitch->outline = true;

    ui::button(card, "btnSupport", "SUPPORT", {-3.3f, -1.4f}, {3.0f, 0.9f}, pal::teal,
               [settings] { settings->SendEmail(); });
    ui::button(card, "btnPrivacy", "PRIVACY", {0, -1.4f}, {3.0f, 0.9f}, pal::lilac,
               [settings] { settings->openMyPrivacy(); });
    ui::button(card, "btnAdsPrivacy", "AD TERMS", {3.3f, -1.4f}, {3.0f, 0.9f}, pal::lilac,
               [settings] { settings->openAdsPrivacy(); });
    settings->txtNotice = ui::label(card, "Notice", "", {0, -2.3f}, {10, 0.36f}, 0.3f, pal::coral, false);
    // Sits a quarter unit inside the card's corner: 10.6 / 2 - 0.25 = 5.05 and 5.5 / 2 - 0.25 =
    // 2.5. Resizing the card means moving this too.
    ui::closeButton(card, {5.05f, 2.5f}, [settings] { settings->closePopup(); });
}

void rewardPopup(SceneObject& root) {
    auto* popup = root.addComponent<RewardPopup>();
    SceneObject* card = ui::popupCard(root, {7.6f, 5.4f}, pal::gold);
    ui::label(card, "Title", "REWARD!", {0, 2.0f}, {5, 0.7f}, 0.62f, pal::rose)->shadow = true;
    // The caption starts empty and no amounts are set here; these three fields are how RewardPopup
    // reaches them.
    popup->txtCaption = ui::label(card, "Caption", "", {0, 1.15f}, {7, 0.38f}, 0.32f, pal::ink, false);
    popup->txtCoins = ui::iconNumber(card, "Coins", "Images/coin", {-2.1f, 0}, 0.7f, pal::ink);
    popup->txtGems = ui::iconNumber(card, "Gems", "Images/gem", {1.1f, 0}, 0.7f, pal::ink);
    ui::button(card, "btnOk", "GREAT!", {0, -1.7f}, {3.0f, 0.9f}, pal::rose,
               [popup] { popup->closePopup(); });
    ui::closeButton(card, {3.55f, 2.45f}, [popup] { popup->closePopup(); });
}

}  // namespace

void registerSettingsTemplate(eng::Templates& templates) {
    templates.add(Settings::Template, settingsPopup);
    templates.add(RewardPopup::Template, rewardPopup);
}
