#pragma once
// One level button of the level list. Its object's name carries the level number (the first run of
// digits); it shows the stars of the level's record, or a lock while the level before has none, and
// starts the level by loading the current shop's scene.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LevelSelect : public eng::Behaviour {
  public:
    // Record keys of this level and of the one before.
    std::string currentLevel;
    std::string previousLevel;
    // The list's line that tells why a locked level did not start (optional).
    eng::Ref<eng::Text> lockedHint;

    void showLevelStats();
    // Bound to the level button. Locked: the click, a shake and a line saying which level opens it;
    // otherwise stores the level and loads the shop.
    void startLevel();
    // "Level 5 opens when you win level 4".
    static std::string lockedText(int level);

    int level() const { return level_; }
    int restaurant() const { return restaurant_; }

  protected:
    void start() override;

  private:
    bool locked() const;
    void shake();

    int restaurant_ = 1;
    int level_ = 0;
    bool loading_ = false;
    float restX_ = 0;  // where the button stands when it is not shaking
    bool shaking_ = false;
};
