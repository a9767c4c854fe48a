/*
 * Reads the calendar's day list in file order, reporting bad values through the cursor as it goes.
 * A day's place in the list decides which day it is, and a faulty day is still added so that those
 * after it keep their places.
 */
#include "game/data/DailyRewardsFile.h"

#include <string>

namespace {

// A negative amount is reported but still returned as read; the error is what keeps the content
// from being installed.
int readAmount(const JsonCursor& at) {
    if (!at.present()) return 0;  // a kind the day does not give may be left out
    const int value = at.readInt();
    if (value < 0) at.error("must not be negative (" + std::to_string(value) + ")");
    return value;
}

DayReward readDay(const JsonCursor& at, int day) {
    DayReward d;
    if (!at.expectObject({"day", "unit", "reward", "gemReward", "xpReward", "noBurnReward", "bioProfitReward",
                          "fastCookReward", "sprite"})) {
        return d;
    }
    const auto number = at["day"].readIntValue();
    // The written number is only compared with the place and not stored: the third entry must say
    // 3 if it gives a number.
    if (number && *number != day)
        at["day"].error("must be " + std::to_string(day) + ", its place in the list");
    d.unit = at["unit"].present() ? at["unit"].readString() : std::string{};
    d.reward = readAmount(at["reward"]);
    d.gemReward = readAmount(at["gemReward"]);
    d.xpReward = readAmount(at["xpReward"]);
    d.noBurnReward = readAmount(at["noBurnReward"]);
    d.bioProfitReward = readAmount(at["bioProfitReward"]);
    d.fastCookReward = readAmount(at["fastCookReward"]);
    const auto sprite = at["sprite"].readText();
    d.sprite = sprite.value_or("");
    if (sprite && sprite->empty()) at["sprite"].error("must name the day's picture");
    // The six amounts are judged by their sum, so 50 coins and nothing else is enough, while six
    // zeros are an error.
    if (d.reward + d.gemReward + d.xpReward + d.noBurnReward + d.bioProfitReward + d.fastCookReward <= 0)
        at.error("gives nothing; every day must reward the player");
    return d;
}

}  // namespace

void DailyRewardsFile::read(const JsonCursor& root, DailyRewardList& out) {
    if (!root.expectObject({"days"})) return;
    const JsonCursor days = root["days"];
    const std::size_t count = days.arraySize();
    // An absent list gets no message about its length.
    if (days.present() && count < static_cast<std::size_t>(minimumDays)) {
        days.error("must hold at least " + std::to_string(minimumDays) + " days (" + std::to_string(count) +
                   ")");
    }
    for (std::size_t i = 0; i < count; ++i) out.rewards.push_back(readDay(days[i], static_cast<int>(i) + 1));
}
