#pragma once
// Resource paths of the popup and effect templates. The content registers a builder under each; the
// rules open them by these names. `--check-content` proves every one is registered.

#include <array>
#include <string_view>

struct TemplatePaths {
    static constexpr const char* CoinEffect = "Game/CoinEffect";
    static constexpr const char* GemsEffect = "Game/GemsEffect";
    static constexpr const char* InteriorUpgradePopup = "Game/InteriorUpgradePopup";
    static constexpr const char* KitchenUpgrades = "Game/KitchenUpgrades";
    static constexpr const char* LevelUp = "Game/LevelUp";
    static constexpr const char* Levels = "Game/Levels";
    static constexpr const char* Loading = "Game/Loading";
    static constexpr const char* MissionPopup = "Game/MissionPopup";
    static constexpr const char* PausePopup = "Game/PausePopup";
    static constexpr const char* PrePlay = "Game/PrePlay";
    static constexpr const char* RateUs = "Game/RateUs";
    static constexpr const char* RewardPopup = "Game/RewardPopup";
    static constexpr const char* Settings = "Game/Settings";
    static constexpr const char* SoundManager = "Game/SoundManager";
    static constexpr const char* StarParticles = "Game/StarParticles";
    static constexpr const char* UnlockRestaurant = "Game/UnlockRestaurant";
    static constexpr const char* UnlockRestaurantComplete = "Game/UnlockRestaurantComplete";
    static constexpr const char* XpEffect = "Game/XpEffect";

    // Every path above, for the content check.
    static constexpr std::array<const char*, 18> all{
        CoinEffect,
        GemsEffect,
        InteriorUpgradePopup,
        KitchenUpgrades,
        LevelUp,
        Levels,
        Loading,
        MissionPopup,
        PausePopup,
        PrePlay,
        RateUs,
        RewardPopup,
        Settings,
        SoundManager,
        StarParticles,
        UnlockRestaurant,
        UnlockRestaurantComplete,
        XpEffect,
    };
};
