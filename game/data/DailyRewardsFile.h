#pragma once
// The daily calendar file (data/daily_rewards.json): a list of days, each with its rewards and picture.

#include "game/data/DayReward.h"
#include "game/data/JsonCursor.h"

struct DailyRewardsFile {
    static constexpr const char* path = "data/daily_rewards.json";
    // The calendar starts over after its last day; a cycle shorter than a week would reach day 1
    // before the week-long pause that also sends the player back there.
    static constexpr int minimumDays = 7;

    static void read(const JsonCursor& root, DailyRewardList& out);
};
