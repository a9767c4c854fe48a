#pragma once
// Names the map's reward screens share between their builders and their rules: the templates the map
// buttons open, the map buttons and their warning signs, and the objects inside each screen that the
// rules look up by name. A rename on one side must be a rename here.

#include <array>
#include <string>

#include "game/contract/ObjectNames.h"
#include "game/contract/TemplatePaths.h"

struct RewardPaths {
    // --- templates ---
    static constexpr const char* FortuneWheel = "Game/FortuneWheel";
    static constexpr const char* Achievements = "Game/Achievements";
    static constexpr const char* DailyRewards = "Game/DailyRewards";
    static constexpr const char* DayTile = "Game/DayTile";
    static constexpr const char* WatchVideo = "Game/WatchVideo";
    static constexpr const char* SocialRewards = "Game/FBFree";
    static constexpr const char* SocialRewardPopup = "Game/FBReward";
    static constexpr const char* CoinEffect = TemplatePaths::CoinEffect;
    static constexpr const char* GemsEffect = TemplatePaths::GemsEffect;
    static constexpr const char* XpEffect = TemplatePaths::XpEffect;
    // Every reward template, for the content check.
    static constexpr std::array<const char*, 7> templates{
        FortuneWheel, Achievements, DailyRewards, DayTile, WatchVideo, SocialRewards, SocialRewardPopup};

    // --- the map's reward buttons, on the canvas, and the sign each may carry ---
    static constexpr const char* MapDock = "Canvas/Rewards";
    static constexpr const char* MapWheelButton = "Canvas/Rewards/btnWheel";
    static constexpr const char* MapAchievementsButton = "Canvas/Rewards/btnAchievements";
    static constexpr const char* MapDailyButton = "Canvas/Rewards/btnDaily";
    static constexpr const char* MapVideoButton = "Canvas/Rewards/btnVideo";
    static constexpr const char* MapSocialButton = "Canvas/Rewards/btnSocial";
    static constexpr const char* WarningSign = "Warning";  // child of a map button

    // Where reward sparks fly to, under the map's top bar (the map shows experience as text in its
    // own container).
    static std::string topBarCoins() { return names::coinsImgPath(); }
    static std::string topBarGems() { return names::gemsImgPath(); }
    static constexpr const char* TopBarXp = "XpContainer";

    // --- the popups as they sit on the canvas ---
    static constexpr const char* WheelOnCanvas = "Canvas/FortuneWheel";
    static constexpr const char* AchievementsOnCanvas = "Canvas/Achievements";
    static constexpr const char* DailyOnCanvas = "Canvas/DailyRewards";
    static constexpr const char* VideoOnCanvas = "Canvas/WatchVideo";
    static constexpr const char* SocialOnCanvas = "Canvas/FBFree";
    static constexpr const char* SocialRewardOnCanvas = "Canvas/FBReward";

    // --- fortune wheel: sectors "1" to "7" on the wheel; the congratulation panel's pictures are
    // named like the sectors under its "Rewards" ---
    static constexpr int WheelSectors = 7;
    static std::string wheelSector(int number) { return std::to_string(number); }
    static constexpr const char* WheelRewards = "Rewards";
    static constexpr const char* WheelMessage = "Message";  // a text of the congratulation panel

    // --- achievements: row i is named exactly its store key "Achievement_" + i, with these parts ---
    static constexpr int AchievementCount = 23;
    static std::string achievementRow(int index) { return "Achievement_" + std::to_string(index); }
    static constexpr const char* AchievementCoins = "Coins/CoinsTxt";
    static constexpr const char* AchievementGems = "Gems/GemsTxt";
    static constexpr const char* AchievementXp = "badgeXp/Value";
    static constexpr const char* AchievementClaim = "btn-claim";
    static constexpr const char* AchievementClaimed = "btn-ok";
    static constexpr const char* AchievementOpen = "btn-claim-off";

    // --- reward popups: the value labels a grant fills ---
    static constexpr const char* RewardCoinsValue = names::RewardCoinsPath;
    static constexpr const char* RewardGemsValue = names::RewardGemsPath;

    // --- daily calendar: the reward lines of a tile and of the claim panel, with their value texts ---
    static constexpr std::array<const char*, 6> DayLines{
        "Coins", "Gems", "XP", "noBurnBooster", "profitBooster", "fastCookingBooster"};
    static constexpr std::array<const char*, 6> DayValues{"CoinsValue",  "GemsValue",   "XpValue",
                                                          "NoBurnValue", "ProfitValue", "FastCookingValue"};
};
