#pragma once
// One level button of the level list. Its object's name carries the level number (the first run of
// digits); it shows the stars of the level's record, or a lock while the level before has none, and
// starts the level by loading the current shop's scene.

#include <string>

#include "engine/core/Behaviour.h"

class LevelSelect : public eng::Behaviour {
public:
    // Record keys of this level and of the one before.
    std::string currentLevel;
    std::string previousLevel;

    void showLevelStats();
    // Bound to the level button: nothing while locked; otherwise stores the level and loads the shop.
    void startLevel();

    int level() const { return level_; }
    int restaurant() const { return restaurant_; }

protected:
    void start() override;

private:
    bool locked() const;

    int restaurant_ = 1;
    int level_ = 0;
    bool loading_ = false;
};
