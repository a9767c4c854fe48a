/*
 * Turns a trip to the background and back into one ordered sequence over listeners, game time,
 * sound and the preference store. inBackground_ flips before anything else, so a listener that
 * asks sees the new state and a nested call in the same direction returns at once. The way back
 * undoes the steps in reverse, listeners last.
 */
#include "engine/os/AppLifecycle.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace eng {

AppLifecycle& AppLifecycle::instance() {
    return ServiceRegistry::get<AppLifecycle>();
}

void AppLifecycle::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    notify(true);
    freezeTime();
    AudioSystem::instance().pauseAll();
    // The system may end the app without another word once it is in the background.
    PreferenceStore::instance().sync();
    log::info("app: in the background");
}

void AppLifecycle::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    AudioSystem::instance().resumeAll();
    restoreTime();
    log::info("app: back in the foreground");
    notify(false);
}

void AppLifecycle::freezeTime() {
    froze_ = false;
    if (!Engine::exists()) return;
    // Listeners have run by now: if a pause screen chose 0, then 0 is saved and restored, and the
    // game stays paused on return.
    savedTimeScale_ = Time::timeScale();
    Time::setTimeScale(0);
    froze_ = true;
}

void AppLifecycle::restoreTime() {
    if (!froze_ || !Engine::exists()) return;
    froze_ = false;
    // Someone who set a running scale meanwhile has decided; a 0 is still ours to give back.
    if (Time::timeScale() == 0) Time::setTimeScale(savedTimeScale_);
}

AppLifecycle::ListenerId AppLifecycle::addListener(Listener listener) {
    // Ids start at 1, which leaves 0 to mean an empty ListenerId.
    listeners_.push_back({nextId_, HandleId{}, std::move(listener)});
    return ListenerId{nextId_++};
}

AppLifecycle::ListenerId AppLifecycle::addListener(const Handled& owner, Listener listener) {
    listeners_.push_back({nextId_, owner.handleId(), std::move(listener)});
    return ListenerId{nextId_++};
}

void AppLifecycle::removeListener(ListenerId id) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.id == id.value; });
}

size_t AppLifecycle::listenerCount() const {
    // Entries of destroyed owners stay in the list until the next notify, so they are left out of
    // the count here.
    return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) {
        return e.owner.empty() || HandleTable::global().resolve(e.owner);
    }));
}

void AppLifecycle::notify(bool inBackground) {
    auto ownerGone = [](const Entry& e) {
        return !e.owner.empty() && !HandleTable::global().resolve(e.owner);
    };
    std::erase_if(listeners_, ownerGone);
    // A listener may add or remove listeners; walk a copy.
    std::vector<Entry> current = listeners_;
    for (const Entry& e : current) {
        // An earlier listener in this walk may have destroyed this owner or removed this entry.
        // One added during the walk is not in the copy and first hears the next change.
        if (ownerGone(e)) continue;
        bool stillListed =
            std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
        if (stillListed && e.listener) e.listener(inBackground);
    }
}

}  // namespace eng
