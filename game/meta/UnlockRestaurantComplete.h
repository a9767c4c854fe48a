#pragma once
// The new-shop popup: announces the highest open shop after it was opened by winning, makes it the
// current shop, and offers the way in. After a bought shop it shows the plain acknowledgement
// button instead, once.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class UnlockRestaurantComplete : public eng::Behaviour {
  public:
    int RestaurantToOpen = 0;
    // Entry s - 2 is the picture of shop s.
    std::vector<std::string> RestaurantImages;
    eng::Ref<eng::Image> RestaurantImage;
    // The template the open-shop button brings up (the new shop's pre-play popup).
    std::string PopupToShow;
    eng::Ref<eng::Button> btnOpenRestaurant;
    eng::Ref<eng::Button> btnAwesome;

    // Bound to btnOpenRestaurant.
    void OpenRestaurant();

  protected:
    void start() override;
};
