/*
 * Flies a spark with tweens on two objects, the parent heading for the target and this child
 * swaying, then arrive() removes the spark and pulses the target.
 */
#include "game/level/StarEffect.h"

#include "engine/tween/TweenManager.h"

namespace tween = eng::tween;
using eng::Ease;

void StarEffect::start() {
    eng::SceneObject* spark = object().parent();
    if (!spark || !_target) return;
    const float t = time;
    tween::move(*spark, _target->position(), t).onComplete([self = eng::Ref<StarEffect>(this)] {
        if (self) self->arrive();
    });
    float side = _target->position().x > object().position().x ? 0.3f : -0.3f;
    tween::moveLocalX(object(), object().localPosition().x + side, t * 0.25f).ease(Ease::OutQuart);
    tween::moveLocalX(object(), 0, t * 0.75f).ease(Ease::InCubic).delay(t * 0.25f + t * 0.25f);
}

void StarEffect::arrive() {
    // Copied first, because this component is destroyed along with its parent.
    eng::Ref<eng::SceneObject> target = _target;
    eng::destroy(object().parent());
    if (!target) return;
    tween::scale(*target, {1.3f, 1.3f, 1}, 0.3f);
    // The target grows for 0.3 s, holds for 0.5 s and shrinks back from 0.8 s on.
    tween::scale(*target, {1, 1, 1}, 0.3f).delay(0.3f + 0.5f);
}
