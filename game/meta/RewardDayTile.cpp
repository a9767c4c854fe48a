/*
 * Fills one calendar tile in two separate steps. Initialize writes the day number, picture and
 * reward lines from `reward`, while Refresh sets the background and marks from `state`. Neither
 * calls the other, so a change to either field shows only after its own method runs.
 */
#include "game/meta/RewardDayTile.h"

#include <string>

#include "game/contract/RewardPaths.h"

namespace {

int amountOf(const DayReward& r, size_t line) {
    switch (line) {
        case 0:
            return r.reward;
        case 1:
            return r.gemReward;
        case 2:
            return r.xpReward;
        case 3:
            return r.noBurnReward;
        case 4:
            return r.bioProfitReward;
        default:
            return r.fastCookReward;
    }
}

}  // namespace

void RewardDayTile::awake() {
    if (imageReward) colorUnclaimed = imageReward->color;
}

void RewardDayTile::Initialize() {
    if (textDay) textDay->text = "Day " + std::to_string(day);
    if (!reward) return;
    if (imageReward) imageReward->sprite = reward->sprite;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]) continue;
        const int amount = amountOf(*reward, i);
        lines[i]->setActive(amount >= 1);
        if (eng::SceneObject* value = lines[i]->find(RewardPaths::DayValues[i]))
            if (auto* t = value->getComponent<eng::Text>())
                t->text = i < 3 ? std::to_string(amount) : "X" + std::to_string(amount);
    }
}

void RewardDayTile::Refresh() {
    const bool lit = state == DayTileState::UNCLAIMED_AVAILABLE || state == DayTileState::CLAIMED;
    if (imageRewardBackground) imageRewardBackground->color = lit ? colorClaim : colorUnclaimed;
    if (availableMark) availableMark->setActive(state == DayTileState::UNCLAIMED_AVAILABLE);
    if (claimedMark) claimedMark->setActive(state == DayTileState::CLAIMED);
}
