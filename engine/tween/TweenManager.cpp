/*
 * Animates values over time for targets held by handle. A factory such as move() registers a begin
 * closure that reads the starting value and an apply closure that writes the eased one; the
 * returned handle then adjusts the stored tween by id. advance() steps each tween with scaled or
 * real seconds and sweeps the finished ones. Tweens added by callbacks during that walk wait in a
 * second list, so references into the first stay valid.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

// --- handle ---

TweenHandle& TweenHandle::ease(Ease e) {
    // The tween is looked up by id on every call because the vectors may move their elements. Once
    // it has been swept, the setters do nothing.
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) t->ease = e;
    return *this;
}
TweenHandle& TweenHandle::delay(float seconds) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) t->delay = std::max(0.f, seconds);
    return *this;
}
TweenHandle& TweenHandle::loops(int count, bool yoyo) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) {
        // Zero is read as one pass. A negative count never reaches zero in step(), so the tween
        // repeats until it is cancelled or its target goes.
        t->loopsLeft = count == 0 ? 1 : count;
        t->yoyo = yoyo;
    }
    return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) t->onComplete = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::realTime(bool useRealTime) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) t->realTime = useRealTime;
    return *this;
}
bool TweenHandle::running() const {
    auto* t = manager_ ? manager_->find(id_) : nullptr;
    return t && !t->finished;
}
void TweenHandle::cancel() {
    if (manager_) manager_->cancel(id_);
}

// --- manager ---

TweenHandle TweenManager::add(HandleId target, float duration, std::function<void()> begin,
                              std::function<void(float)> apply) {
    assert(duration >= 0 && "tween duration must not be negative");
    Tween t;
    t.id = nextId_++;
    t.target = target;
    t.duration = std::max(0.f, duration);
    t.begin = std::move(begin);
    t.apply = std::move(apply);
    (advancing_ ? added_ : tweens_).push_back(std::move(t));
    return {this, nextId_ - 1};
}

TweenManager::Tween* TweenManager::find(uint64_t id) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t.id == id) return &t;
    return nullptr;
}

// Marks the tween without erasing it, so this may be called from a callback during advance(). The
// target keeps the value it has reached.
void TweenManager::cancel(uint64_t id) {
    if (Tween* t = find(id)) t->finished = true;
}

void TweenManager::cancelAll(HandleId target) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t.target == target) t.finished = true;
}

// A tween still in its delay counts too, as do value() and delayedCall() entries owned by the
// target.
bool TweenManager::isTweening(HandleId target) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t.target == target && !t.finished) return true;
    return false;
}

// Returns true while the tween still has work to do; advance() retires it on false.
bool TweenManager::step(Tween& t, float seconds) {
    if (t.finished) return false;
    if (HandleTable::global().resolve(t.target) == nullptr) return false;  // ends without calling back
    // With a delay of 0.1 and a step of 0.25, the delay falls to -0.15, and the animation starts
    // with the remaining 0.15 seconds already elapsed.
    if (t.delay > 0) {
        t.delay -= seconds;
        if (t.delay > 0) return true;
        seconds = -t.delay;  // hand the leftover on
        t.delay = 0;
    }
    // begin runs after the delay, so the starting value is the one the target has at that moment,
    // not when the tween was created.
    if (!t.started) {
        t.started = true;
        if (t.begin) t.begin();
    }
    t.elapsed += seconds;
    while (true) {
        // A zero duration counts as complete, which also avoids dividing by zero.
        float progress = t.duration > 0 ? std::min(1.f, t.elapsed / t.duration) : 1.f;
        // Going backwards mirrors the progress before easing, so the way back retraces the same
        // curve.
        float eased = applyEase(t.ease, t.backwards ? 1 - progress : progress);
        if (t.apply) t.apply(eased);
        if (progress < 1.f) return true;
        if (t.loopsLeft > 0) --t.loopsLeft;
        if (t.loopsLeft == 0) break;
        // Time past the end carries into the next pass. With duration 1, three loops and 2.5
        // seconds elapsed, the end value is applied twice, and then the third pass is applied at
        // 0.5.
        t.elapsed = t.duration > 0 ? t.elapsed - t.duration : 0;
        if (t.yoyo) t.backwards = !t.backwards;
        if (t.duration <= 0 || t.elapsed < t.duration) {
            if (t.duration <= 0) return true;  // a zero-length loop applies once per frame
            continue;
        }
    }
    // Set before the callback, so code inside it already sees this tween as not running.
    t.finished = true;
    if (t.onComplete) {
        auto callback = std::move(t.onComplete);
        callback();
    }
    return false;
}

void TweenManager::advance(float scaledSeconds, float realSeconds) {
    advancing_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        // A tween whose target has gone returns false without setting its own flag, so it is set
        // here for the sweep.
        if (!step(t, t.realTime ? realSeconds : scaledSeconds)) t.finished = true;
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.finished; });
    // Tweens added during the walk join now and take their first step in the next advance().
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

// --- the tween kinds ---

namespace tween {
namespace {
TweenManager& manager() {
    return Engine::current().tweens();
}
}  // namespace

TweenHandle move(SceneObject& object, Vec3 to, float duration, Space space) {
    Ref<SceneObject> ref(&object);
    // The start value is shared because begin writes it and apply, a separate closure, reads it
    // later.
    auto from = std::make_shared<Vec3>();
    auto read = [ref, space] { return space == Space::World ? ref->position() : ref->localPosition(); };
    return manager().add(
        object.handleId(), duration, [from, read] { *from = read(); },
        [ref, from, to, space](float e) {
            Vec3 p = lerp(*from, to, e);
            if (space == Space::World)
                ref->setPosition(p);
            else
                ref->setLocalPosition(p);
        });
}

TweenHandle moveLocalX(SceneObject& object, float to, float duration) {
    Ref<SceneObject> ref(&object);
    auto from = std::make_shared<float>();
    return manager().add(
        object.handleId(), duration, [ref, from] { *from = ref->localPosition().x; },
        [ref, from, to](float e) {
            // The position is read afresh on every step and just x is replaced, so other code or
            // tweens can move y and z meanwhile.
            Vec3 p = ref->localPosition();
            p.x = lerp(*from, to, e);
            ref->setLocalPosition(p);
        });
}

TweenHandle scale(SceneObject& object, Vec3 to, float duration) {
    Ref<SceneObject> ref(&object);
    auto from = std::make_shared<Vec3>();
    return manager().add(
        object.handleId(), duration, [ref, from] { *from = ref->localScale(); },
        [ref, from, to](float e) { ref->setLocalScale(lerp(*from, to, e)); });
}

TweenHandle rotate(SceneObject& object, float toDegrees, float duration) {
    Ref<SceneObject> ref(&object);
    auto from = std::make_shared<float>();
    return manager().add(
        object.handleId(), duration, [ref, from] { *from = ref->localRotation(); },
        [ref, from, toDegrees](float e) { ref->setLocalRotation(lerp(*from, toDegrees, e)); });
}

TweenHandle fade(Graphic& graphic, float toAlpha, float duration) {
    Ref<Graphic> ref(&graphic);
    auto from = std::make_shared<float>();
    // Writes alpha alone, so the red, green and blue values can change independently.
    return manager().add(
        graphic.handleId(), duration, [ref, from] { *from = ref->color.a; },
        [ref, from, toAlpha](float e) { ref->color.a = lerp(*from, toAlpha, e); });
}

TweenHandle color(Graphic& graphic, Color to, float duration) {
    Ref<Graphic> ref(&graphic);
    auto from = std::make_shared<Color>();
    // Writes the whole colour, alpha included, so it competes with a fade() running on the same
    // graphic.
    return manager().add(
        graphic.handleId(), duration, [ref, from] { *from = ref->color; },
        [ref, from, to](float e) { ref->color = lerp(*from, to, e); });
}

TweenHandle value(const Handled& owner, float from, float to, float duration,
                  std::function<void(float)> onValue) {
    // Needs no begin closure, as the start value is given. The owner serves for lifetime and
    // cancelling: once it is gone, onValue is no longer called.
    return manager().add(owner.handleId(), duration, nullptr,
                         [from, to, onValue = std::move(onValue)](float e) { onValue(lerp(from, to, e)); });
}

TweenHandle delayedCall(const Handled& owner, float seconds, std::function<void()> callback) {
    // A zero-length tween with nothing to apply: when the delay runs out, the same step goes on to
    // onComplete. If the owner goes first, the callback is dropped.
    return manager()
        .add(owner.handleId(), 0, nullptr, nullptr)
        .delay(seconds)
        .onComplete(std::move(callback));
}

void cancel(const Handled& target) {
    manager().cancelAll(target.handleId());
}
bool isTweening(const Handled& target) {
    return manager().isTweening(target.handleId());
}

}  // namespace tween
}  // namespace eng
