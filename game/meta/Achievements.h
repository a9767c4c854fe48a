#pragma once
// The achievements screen ("Game/Achievements"): one row per achievement with its reward and one of
// three buttons: claim (reached), done (claimed) or greyed out (still open). A claim pays coins, gems
// and experience once and sends sparks to the map's top bar.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Achievements : public eng::Behaviour {
  public:
    static inline eng::Ref<Achievements> instance;

    // Row i is named "Achievement_" + i, exactly its stored key.
    std::vector<eng::Ref<eng::SceneObject>> AchievementsArray;
    int currentRestaurant = 1;
    int currentRestaurantLevel = 1;

    void ProcessAchievements();
    // Bound to each row's claim button, with the button's object.
    void processClaim(eng::SceneObject& CurrentButton);
    void coinsGemsEffect(eng::SceneObject& CurrentButton);
    // The close button and the back key.
    void closeAchievements();

  protected:
    void onEnable() override;
    void start() override;
    void onDestroy() override;
};
