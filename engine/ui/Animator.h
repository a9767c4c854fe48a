#pragma once
// Named animation states ("Idle", "Angry", "Moving", "WobbleEffect"). The game plays a state by name;
// the renderer turns the current state and its time into a small procedural motion.

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace eng {

class Animator : public Behaviour {
  public:
    Animator() = default;
    explicit Animator(std::string initialState) : state_(std::move(initialState)) {}

    void addState(std::string name) { states_.insert(std::move(name)); }
    bool hasState(std::string_view name) const { return states_.count(std::string(name)) > 0; }
    // Plays a state; playing the current one again carries on unless restart is asked.
    void play(std::string_view state, bool restart = false);
    const std::string& currentState() const { return state_; }
    // Seconds since the current state began, on game time.
    float stateTime() const { return stateTime_; }
    float speed = 1;

  protected:
    void update() override;

  private:
    std::set<std::string> states_;
    std::string state_;
    float stateTime_ = 0;
};

}  // namespace eng
