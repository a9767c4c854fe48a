#pragma once
// The coin pile a paid order leaves on its place. It collects itself 3 seconds after it shows (0.1 s
// with GetAutomatically), or at once when touched; collecting pays it into the level and frees the place.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RestaurantManager;

class CoinsEffect : public eng::Behaviour {
  public:
    int id = 0;
    int coinValue = 0;
    int bonusValue = 0;
    eng::Ref<eng::SceneObject> GameTopbar;
    bool GetAutomatically = false;

    RestaurantManager* Manage();
    void DestroyCoins();
    void AddCoinGameTopbar();

    bool receivesTaps() const override { return true; }
    void onTap(const eng::TapEvent&) override { DestroyCoins(); }

    static constexpr const char* kCollectTimer = "DestroyCoins";

  protected:
    void onEnable() override;

  private:
    eng::Ref<RestaurantManager> _manage;
};

// Creates a coin or experience spark from its template under `parent`, at `from`, flying to `target`.
void spawnSpark(const char* templatePath, eng::SceneObject* parent, eng::Vec3 from, eng::SceneObject* target);
