#pragma once
// Says the running level's extra rule in words next to its icon: "No burning!" on a no-burn level,
// "Nobody may leave!" on a level lost by the first customer who walks out. On other levels the label
// hides itself.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LevelRuleLabel : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> text;

    // The words for a level type; empty for a type without an extra rule.
    static std::string ruleText(int levelType);

  protected:
    void start() override;
};
