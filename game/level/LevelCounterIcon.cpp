/*
 * Picks the sprite once, at start, by testing whether TIME_LEVEL is positive.
 */
#include "game/level/LevelCounterIcon.h"

#include "game/data/GameSetting.h"

void LevelCounterIcon::start() {
    if (eng::Image* i = image.get()) i->sprite = GameSetting::TIME_LEVEL > 0 ? clockSprite : customersSprite;
}
