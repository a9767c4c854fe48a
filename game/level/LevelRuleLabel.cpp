/*
 * Looks up the phrase for the running level type once, at start.
 */
#include "game/level/LevelRuleLabel.h"

#include "engine/core/SceneObject.h"
#include "game/data/GameSetting.h"

std::string LevelRuleLabel::ruleText(int levelType) {
    switch (levelType) {
        case 3:
            return "No burning!";
        case 4:
            return "Nobody may leave!";
        default:
            return "";
    }
}

void LevelRuleLabel::start() {
    const std::string rule = ruleText(GameSetting::levelType);
    if (eng::Text* t = text.get()) t->text = rule;
    // An empty rule switches off the whole object, not only its text.
    object().setActive(!rule.empty());
}
