#pragma once
// The map's sign on the calendar button: shown while the shared calendar has a day to claim, asked
// again when the calendar window closes and when the app comes back from the background.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class DailyRewardWarning : public eng::Behaviour {
  public:
    static inline eng::Ref<DailyRewardWarning> instance;

    eng::Ref<eng::SceneObject> warningSign;

    // Bound to the calendar button.
    void hideWarningSign();
    // Asks the shared calendar again and shows the sign exactly when a day is open (after the window
    // closes).
    void refresh();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};
