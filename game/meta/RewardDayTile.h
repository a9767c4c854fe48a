#pragma once
// One day of the calendar window: its number, picture and reward lines, and a background that shows
// whether the day is open, still ahead or already claimed.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DayReward.h"

enum class DayTileState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

class RewardDayTile : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> textDay;
    eng::Ref<eng::Image> imageRewardBackground;
    eng::Ref<eng::Image> imageReward;
    eng::Color colorClaim = eng::Color::rgba(255, 214, 110);
    eng::Color colorUnclaimed = eng::Color::rgba(255, 255, 255);
    // Marks of the open and the claimed day (optional).
    eng::Ref<eng::SceneObject> availableMark;
    eng::Ref<eng::SceneObject> claimedMark;
    int day = 0;
    const DayReward* reward = nullptr;
    DayTileState state = DayTileState::UNCLAIMED_UNAVAILABLE;
    // Coins, Gems, XP, noBurnBooster, profitBooster, fastCookingBooster; the first three carry
    // value texts.
    std::array<eng::Ref<eng::SceneObject>, 6> lines;

    // Fills the day's texts and lines from `reward`.
    void Initialize();
    void Refresh();

  protected:
    void awake() override;
};
