#pragma once
// The rating popup the win screen opens after every fifth level: rate the game in the store, or say
// no. Either answer is kept under "Rating" and the popup never comes back; closing it is no answer.

#include "engine/core/Behaviour.h"

class RatingPopup : public eng::Behaviour {
  public:
    void rateApp();
    void hateApp();
    void closePopup();

  private:
    void answer();
    bool answered_ = false;
};
