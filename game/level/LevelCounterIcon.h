#pragma once
// The icon beside the top bar's counter tells what it counts: a person on a level that ends when its
// customers have come (customers still to come), a clock on a timed level (seconds left).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class LevelCounterIcon : public eng::Behaviour {
  public:
    eng::Ref<eng::Image> image;
    std::string customersSprite;
    std::string clockSprite;

  protected:
    void start() override;
};
