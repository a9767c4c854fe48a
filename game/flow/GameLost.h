#pragma once
// The loss screen: the run's figures (nothing of them is kept), and the ways out: the map or the
// same level again.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class GameLost : public eng::Behaviour {
  public:
    static inline eng::Ref<GameLost> instance;

    eng::Ref<eng::Text> txtCoins, coinsLevel;
    eng::Ref<eng::Text> txtGems;  // always "0": a lost level pays no gems
    eng::Ref<eng::Text> txtXP;
    eng::Ref<eng::Text> coinTips;
    eng::Ref<eng::Text> clientServed;
    eng::Ref<eng::Text> coinsGlobal;
    eng::Ref<eng::SceneObject> LevelType;
    eng::Ref<eng::AudioSource> audio;
    std::string jingle;  // resource path of the clip audio plays when the screen opens

    static constexpr double kDefaultAdDelay = 1.0;
    static constexpr const char* kDefaultAdTimer = "ShowDefaultAd";

    void showPopupInfo();
    void ShowDefaultAd();
    void BackMap();
    void Replay();

    const std::string& destination() const { return destination_; }

  protected:
    void onEnable() override;
    void start() override;

  private:
    void leaveTo(const std::string& scene);

    std::string destination_;
};
