#pragma once
// The "back" key (Esc on desktop, the system back key on Android). An object that wants to hear it
// carries a BackButton; a press goes to the topmost active one in drawing order (the popup on top
// closes before the screen below it hears anything), and only to that one.
//
//   auto* back = popup->addComponent<eng::BackButton>();
//   back->addListener([this] { close(); });

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class Engine;

class BackButton : public Behaviour {
  public:
    using Listener = std::function<void()>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Delivers one press; returns the object that heard it (null when no one listens, and while a
    // scene is loading, when the key does nothing).
    static SceneObject* press(Engine& engine);

  private:
    void notify();

    std::vector<Listener> listeners_;
};

}  // namespace eng
