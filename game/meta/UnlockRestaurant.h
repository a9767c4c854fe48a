#pragma once
// The unlock offer: sells the current shop (2 to 4) for its coin and gem price, both paid. A purchase
// the player cannot pay changes nothing; a paid one opens the shop and turns the open pre-play popup's
// buttons to Play.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UnlockRestaurant : public eng::Behaviour {
  public:
    // Entry s - 2 is the picture of shop s.
    std::vector<std::string> RestaurantImages;
    eng::Ref<eng::Image> RestaurantImage;
    eng::Ref<eng::Text> gemsCost;
    eng::Ref<eng::Text> coinsCost;
    // Says what is missing when the player cannot pay (optional).
    eng::Ref<eng::Text> txtMissing;

    int currentRestaurant = 0;
    int gemsValue = 0;
    int coinsValue = 0;

    // Bound to the buy button.
    void unlockRestaurants();
    // "You need 2000 more coins and 10 more gems." for what the wallet lacks; empty when nothing is.
    static std::string missingText(int coinsShort, int gemsShort);

  protected:
    void start() override;

  private:
    // Only shops 2 to 4 have a price; shop 1 is always open.
    bool offersAShop() const;
};
