/*
 * Keeps the label equal to its star's coin goal, writing the text just when it differs; any star
 * other than 1 or 2 shows STAR3.
 */
#include "game/level/StarThresholdLabel.h"

#include <string>

#include "game/data/GameSetting.h"

void StarThresholdLabel::update() {
    eng::Text* t = text.get();
    if (!t) return;
    const int coins = star == 1 ? GameSetting::STAR1 : star == 2 ? GameSetting::STAR2 : GameSetting::STAR3;
    std::string shown = std::to_string(coins);
    if (t->text != shown) t->text = std::move(shown);
}
