#pragma once
// The level-up reward on the map: the popup "Game/LevelUp" with the reached level and its coin and gem
// reward, and a coin and a gem spark flying from the reward to the top bar. The service object pays
// the reward; this only shows it.

#include <string>

#include "engine/core/Behaviour.h"
#include "game/contract/TemplatePaths.h"

class LevelUpPopup : public eng::Behaviour {
  public:
    static constexpr const char* TemplatePath = TemplatePaths::LevelUp;
    static constexpr const char* CoinEffectPath = TemplatePaths::CoinEffect;
    static constexpr const char* GemsEffectPath = TemplatePaths::GemsEffect;

    // Builds the popup for `level` under the canvas (the service object's level-up hook).
    static void showFor(int level);
    // Plugs showFor into the service object.
    static void connect();

    // Bound to the popup's collect button.
    void Collect();

  private:
    static void spark(const char* effectPath, eng::SceneObject& from, const std::string& targetPath);
};
