#pragma once
// Resource paths of every synthesised clip. The music and the burn clip are named by the game's
// rules; the rest are this game's own names, wired into the effect player and the scenes.

#include "game/audio/SoundKeys.h"

struct SoundPaths {
    // Effect player clips.
    static constexpr const char* ButtonClick = "Sound/button_click";
    static constexpr const char* ButtonPlay = "Sound/button_play";
    static constexpr const char* TapFood = "Sound/tap_food";
    static constexpr const char* MaterialOther = "Sound/material_other";
    static constexpr const char* Meat = "Sound/meat";
    static constexpr const char* Cheese = "Sound/cheese";
    static constexpr const char* Salad = "Sound/salad";
    static constexpr const char* Tomato = "Sound/tomato";
    static constexpr const char* Cash = "Sound/cash";
    static constexpr const char* CashRegister = "Sound/cash_register";
    static constexpr const char* CollectGem = "Sound/collect_gem";
    static constexpr const char* DoneDrink = "Sound/done_drink";
    static constexpr const char* RecycleBin = "Sound/recycle_bin";
    static constexpr const char* BuyTime = "Sound/buy_time";
    static constexpr const char* ClickCoin = "Sound/click_coin";
    static constexpr const char* Dish = "Sound/dish";
    static constexpr const char* CircleTutorial = "Sound/circle_tutorial";
    // Stations, customers and screens.
    static constexpr const char* GarbageThrow = SoundKeys::GarbageThrow;  // named by the burn rule
    static constexpr const char* Cooking = "Sound/cooking";               // loops
    static constexpr const char* CookingDone = "Sound/cooking_done";
    static constexpr const char* BurnWarning = "Sound/burn_warning";  // each of a burn's last seconds
    static constexpr const char* CustomerHello = "Sound/customer_hello";
    static constexpr const char* CustomerAngry = "Sound/customer_angry";
    static constexpr const char* Footsteps = "Sound/footsteps";  // loops
    static constexpr const char* Eat = "Sound/eat";
    static constexpr const char* Drink = "Sound/drink";
    static constexpr const char* WheelSpin = "Sound/wheel_spin";  // loops
    static constexpr const char* LevelWon = "Sound/level_won";
    static constexpr const char* LevelLost = "Sound/level_lost";
    // Music, both seamless loops.
    static constexpr const char* MenuMusic = "Sound/menu_music";
    static constexpr const char* GameplayMusic = "Sound/gameplay_music_1";
};
