#pragma once
// The pause popup of a shop level. The level controller creates a fresh one at every pause (the
// previous one removed itself when play went on); it grows in on real time, since game time stands
// still behind it, and offers: play on, the map, or the level from the start.

#include <string>

#include "engine/core/Behaviour.h"

class PauseGame : public eng::Behaviour {
  public:
    static constexpr float kGrowSeconds = 0.2f;

    void ContinueGame();
    void goToMap();
    void replayLevel();

    const std::string& destination() const { return destination_; }

  protected:
    void onEnable() override;

  private:
    void leaveTo(const std::string& scene);

    bool done_ = false;
    std::string destination_;
};
