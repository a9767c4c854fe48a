#pragma once
// A button: a tap on its object (or on a child without a handler) runs its click listeners, in the
// order they were added, while it is interactable.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/TapRouter.h"

namespace eng {

class Button : public Behaviour {
  public:
    using Listener = std::function<void()>;

    bool interactable = true;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Runs the listeners as a tap would (used by tutorial highlights that forward taps).
    void click();

    bool receivesTaps() const override { return true; }
    void onTap(const TapEvent&) override { click(); }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace eng
