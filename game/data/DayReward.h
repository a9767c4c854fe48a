#pragma once
// The daily calendar's authored days (data/daily_rewards.json): day k is rewards[k - 1]. A day can
// give coins, gems, experience and the three boosters; an amount of 0 gives none of that kind.

#include <string>
#include <vector>

#include "game/data/ContentHolder.h"

struct DayReward {
    std::string unit;  // a label for the designer; no rule reads it
    int reward = 0;    // coins
    int gemReward = 0;
    int xpReward = 0;
    int noBurnReward = 0;
    int bioProfitReward = 0;
    int fastCookReward = 0;
    std::string sprite;  // the day's picture
};

class DailyRewardList : public ContentHolder<DailyRewardList> {
  public:
    std::vector<DayReward> rewards;
};
