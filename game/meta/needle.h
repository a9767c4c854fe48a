#pragma once
// The wheel's fixed needle: a trigger area that remembers the name of the sector area it overlaps,
// on every physics step, and settles a spin when the wheel comes to rest.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class spinner;

class needle : public eng::Behaviour {
  public:
    eng::Ref<spinner> _spinner;
    // The sector last reported; none before the first report.
    std::optional<std::string> currentObject;

    // Pays the prize of the sector under the needle once per spin and shows the congratulation panel.
    void checkNeedlePosition();
    // Grants the prize of sector "1" to "7"; false for any other name.
    static bool grantPrize(const std::string& sector);

  protected:
    void awake() override;
};
