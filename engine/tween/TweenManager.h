#pragma once
// Tweens: move (world or local), scale, fade, colour and value tweens with easing, delay, loops and a
// completion callback. Game-time tweens advance by scaled time and stand still while the game is frozen;
// real-time tweens advance by unscaled time. A tween whose object is destroyed ends silently.
//
//   eng::tween::scale(slot, {1.2f, 1.2f, 1}, 0.4f).ease(eng::Ease::InBack).onComplete([...] { ... });

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

class SceneObject;
class Graphic;
class TweenManager;

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}

    TweenHandle& ease(Ease e);
    TweenHandle& delay(float seconds);
    // Plays the tween this many times in all (-1: for ever); yoyo plays every other run backwards.
    TweenHandle& loops(int count, bool yoyo = false);
    TweenHandle& onComplete(std::function<void()> callback);
    TweenHandle& realTime(bool useRealTime = true);

    bool running() const;
    void cancel();
    uint64_t id() const { return id_; }

  private:
    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
};

class TweenManager {
  public:
    struct Tween {
        uint64_t id = 0;
        HandleId target;  // the tween dies with this object or component
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        int loopsLeft = 1;  // -1 for ever
        bool yoyo = false;
        bool backwards = false;
        bool realTime = false;
        bool started = false;
        bool finished = false;
        std::function<void()> begin;       // captures the start value when the delay is over
        std::function<void(float)> apply;  // eased progress 0..1 (may overshoot)
        std::function<void()> onComplete;
    };

    TweenHandle add(HandleId target, float duration, std::function<void()> begin,
                    std::function<void(float)> apply);
    Tween* find(uint64_t id);
    void cancel(uint64_t id);
    void cancelAll(HandleId target);
    bool isTweening(HandleId target) const;
    void clear() {
        tweens_.clear();
        added_.clear();
    }
    size_t size() const { return tweens_.size() + added_.size(); }

    void advance(float scaledSeconds, float realSeconds);

  private:
    // Returns false when the tween has ended and should be dropped.
    bool step(Tween& t, float seconds);

    std::vector<Tween> tweens_;
    std::vector<Tween> added_;  // tweens created while advancing join on the next frame
    bool advancing_ = false;
    uint64_t nextId_ = 1;
};

namespace tween {

enum class Space { World, Local };

TweenHandle move(SceneObject& object, Vec3 to, float duration, Space space = Space::World);
TweenHandle moveLocalX(SceneObject& object, float to, float duration);
TweenHandle scale(SceneObject& object, Vec3 to, float duration);
TweenHandle rotate(SceneObject& object, float toDegrees, float duration);
TweenHandle fade(Graphic& graphic, float toAlpha, float duration);
TweenHandle color(Graphic& graphic, Color to, float duration);
// Calls onValue with values from `from` to `to`; lives as long as owner (an object or component).
TweenHandle value(const Handled& owner, float from, float to, float duration,
                  std::function<void(float)> onValue);
// A pause that only calls back, for sequencing on the tween clock.
TweenHandle delayedCall(const Handled& owner, float seconds, std::function<void()> callback);
void cancel(const Handled& target);
bool isTweening(const Handled& target);

}  // namespace tween

}  // namespace eng
