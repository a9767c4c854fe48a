#pragma once
// The app going to the background (or losing focus) and coming back. The window loop reports both;
// everything else listens here. Going away freezes game time, holds all sound and writes the
// preference store to disk; coming back lets the sound go on and gives game time its old scale.
//
//   // in the window loop, from SDL_APP_WILLENTERBACKGROUND, SDL_WINDOWEVENT_FOCUS_LOST, ...
//   eng::AppLifecycle::instance().enterBackground();
//   // from SDL_APP_DIDENTERFOREGROUND, SDL_WINDOWEVENT_FOCUS_GAINED, ...
//   eng::AppLifecycle::instance().enterForeground();
//
// Both are idempotent: the several events of one trip away count as one.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ServiceRegistry.h"

namespace eng {

class AppLifecycle : public Service {
  public:
    // true when the app goes away, false when it comes back.
    using Listener = std::function<void(bool inBackground)>;
    struct ListenerId {
        uint64_t value = 0;
        bool empty() const { return value == 0; }
    };

    static AppLifecycle& instance();
    static std::unique_ptr<AppLifecycle> makeDefault() { return std::make_unique<AppLifecycle>(); }

    void enterBackground();
    void enterForeground();
    bool inBackground() const { return inBackground_; }

    // Listeners going away hear it before game time freezes, so a pause screen they open can set its
    // own time scale and keep it after the return. Coming back, they hear it after time and sound run.
    ListenerId addListener(Listener listener);
    // Dropped by itself once the owner (a behaviour, say) is destroyed.
    ListenerId addListener(const Handled& owner, Listener listener);
    void removeListener(ListenerId id);
    size_t listenerCount() const;

  private:
    struct Entry {
        uint64_t id = 0;
        HandleId owner;  // empty: lives until removed
        Listener listener;
    };
    void notify(bool inBackground);
    void freezeTime();
    void restoreTime();

    bool inBackground_ = false;
    bool froze_ = false;  // we set the time scale to 0 and owe it back
    float savedTimeScale_ = 1;
    uint64_t nextId_ = 1;
    std::vector<Entry> listeners_;
};

}  // namespace eng
