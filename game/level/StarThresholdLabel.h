#pragma once
// The coins a star mark of the top bar's coin bar stands for, written under the mark, so the bar reads
// as coins toward stars.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StarThresholdLabel : public eng::Behaviour {
  public:
    int star = 1;  // 1 to 3
    eng::Ref<eng::Text> text;

  protected:
    // Every frame: a continue may change the level's goals.
    void update() override;
};
