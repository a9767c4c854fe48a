#pragma once
// The level-up reward on the map: the popup "Game/LevelUp" with the reached level and its coin and gem
// reward, and a coin and a gem spark flying from the reward to the top bar. The service object pays
// the reward; this only shows it.

#include "engine/core/Behaviour.h"

class LevelUpPopup : public eng::Behaviour {
public:
    static constexpr const char* TemplatePath = "Game/LevelUp";
    static constexpr const char* CoinEffectPath = "Game/CoinEffect";
    static constexpr const char* GemsEffectPath = "Game/GemsEffect";

    // Builds the popup for `level` under the canvas (the service object's level-up hook).
    static void showFor(int level);
    // Plugs showFor into the service object.
    static void connect();

    // Bound to the popup's collect button.
    void Collect();

private:
    static void spark(const char* effectPath, eng::SceneObject& from, const char* targetPath);
};
