#include "game/tutorial/TutorialStepPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/TapRouter.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/contract/Tags.h"
#include "game/level/PlayerController.h"
#include "game/level/TappableDish.h"
#include "game/tutorial/TriggerClick.h"
#include "game/tutorial/TutorialClick.h"
#include "game/tutorial/TutorialController.h"

namespace {

struct Rect {
    float l, b, r, t;
    float cx() const { return (l + r) / 2; }
    float cy() const { return (b + t) / 2; }
    float w() const { return r - l; }
    float h() const { return t - b; }
};

// Far enough past every edge of the widest screen the camera shows.
constexpr float kFar = 40.0f;

bool wantedOnTheBelt(const eng::SceneObject& item) {
    auto* plate = item.getComponent<TappableDish>();
    if (!plate || !plate->dish) return false;
    for (eng::SceneObject* o : eng::Engine::current().findAllWithTag(Tags::Player))
        if (auto* pc = o->getComponent<PlayerController>())
            if (pc->smallDish == plate->dish && pc->smallOrderBanner && pc->smallOrderBanner->activeSelf())
                return true;
    return false;
}

void place(const eng::Ref<eng::SceneObject>& part, float x, float y, float w, float h) {
    if (!part) return;
    part->setPosition({x, y, 0});
    part->setSize(std::max(w, 0.0f), std::max(h, 0.0f));
}

}  // namespace

eng::SceneObject* TutorialStepPanel::focus() const {
    eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas);
    if (!canvas) return nullptr;
    for (const std::string& path : focusPaths) {
        eng::SceneObject* o = canvas->find(path);
        if (!o || !o->activeInHierarchy()) continue;
        if (beltOrderOnly && !wantedOnTheBelt(*o)) continue;
        return o;
    }
    return nullptr;
}

TutorialClick* TutorialStepPanel::click() const {
    for (const eng::Ref<eng::SceneObject>& own : {okButton, hotspot})
        if (own)
            if (auto* c = own->getComponent<TutorialClick>()) return c;
    eng::SceneObject* f = focus();
    if (!f) return nullptr;
    for (TutorialClick* c : f->getComponents<TutorialClick>())
        if (c->duringStep < 0 || c->duringStep == step) return c;
    return nullptr;
}

TutorialStepPanel::Waiting TutorialStepPanel::waiting() const {
    // An explanation only shows its object; it waits for nothing but its customer.
    if (!okButton && !focus()) return Waiting::focus;
    if (hotspot) {
        auto* trigger = hotspot->getComponent<TriggerClick>();
        if (trigger && !trigger->resolve()) return Waiting::focus;
    }
    TutorialClick* c = click();
    if (!c) return Waiting::focus;
    if (c->waitingForCustomer()) return Waiting::customer;
    if (c->waitingForClock()) return Waiting::clock;
    return Waiting::nothing;
}

eng::SceneObject* TutorialStepPanel::tapTarget() const {
    if (okButton)
        return waiting() == Waiting::nothing && okButton->activeInHierarchy() ? okButton.get() : nullptr;
    // What the screen shows: an object that came out this frame is open from the next layout on.
    if (!opened_ || opened_.get() != focus() || waiting() != Waiting::nothing) return nullptr;
    return hotspot ? hotspot.get() : opened_.get();
}

// A new step rings in, so the player notices the hand moving on.
void TutorialStepPanel::onEnable() {
    goneFor_ = 0;
    if (SoundManager* sound = SoundManager::instance()) sound->Sound_CircleTutorial();
    layOut();
}

void TutorialStepPanel::layOut() {
    // The pause popup opens over the level: the lesson steps aside until play goes on.
    const bool paused = eng::Time::timeScale() == 0;
    if (paused != hiddenForPause_) {
        for (size_t i = 0; i < object().childCount(); ++i) object().child(i)->setActive(!paused);
        hiddenForPause_ = paused;
    }
    if (paused) {
        opened_ = nullptr;
        return;
    }
    eng::SceneObject* f = focus();
    // A popup the step works in was closed (the back key): go back to the step that opens it again.
    goneFor_ = f || okButton ? 0 : goneFor_ + eng::Time::unscaledDeltaTime();
    if (backStep >= 0 && goneFor_ >= kGoneSeconds)
        if (TutorialController* c = TutorialController::instance.get()) {
            goneFor_ = 0;
            c->ActiveTutorial(backStep, false);
            return;
        }
    const Waiting w = waiting();
    Rect hole{0, 0, 0, 0};
    const bool open = f != nullptr;
    if (open) {
        const eng::Vec3 at = f->position();
        const eng::Vec3 scale = f->lossyScale();
        const float minSize = eng::TapRouter::kMinTouchSize;
        const float hw = std::max(f->size().x * std::abs(scale.x), minSize) / 2 + padding;
        const float hh = std::max(f->size().y * std::abs(scale.y), minSize) / 2 + padding;
        hole = {at.x - hw, at.y - hh, at.x + hw, at.y + hh};
    }
    // Four dim strips around the opening; with no focus the top strip covers everything.
    place(dimTop, 0, open ? (hole.t + kFar) / 2 : 0, 2 * kFar, open ? kFar - hole.t : 2 * kFar);
    place(dimBottom, 0, (hole.b - kFar) / 2, 2 * kFar, kFar + hole.b);
    place(dimLeft, (hole.l - kFar) / 2, hole.cy(), kFar + hole.l, hole.h());
    place(dimRight, (hole.r + kFar) / 2, hole.cy(), kFar - hole.r, hole.h());
    for (const eng::Ref<eng::SceneObject>& part : {dimBottom, dimLeft, dimRight})
        if (part) part->setActive(open);

    // An explanation shows its focus but takes no tap there.
    const bool usable = open && !infoOnly && w == Waiting::nothing;
    opened_ = usable ? f : nullptr;
    if (cover) {
        cover->setActive(open && !usable);
        place(cover, hole.cx(), hole.cy(), hole.w(), hole.h());
    }
    if (ring) {
        ring->setActive(open);
        // An ellipse through the opening's corners, so the ring frames it without covering it.
        place(ring, hole.cx(), hole.cy(), hole.w() * 1.42f + 0.1f, hole.h() * 1.42f + 0.1f);
    }
    if (hotspot) {
        hotspot->setActive(usable);
        place(hotspot, hole.cx(), hole.cy(), hole.w(), hole.h());
    }
    if (card) {
        // Where the author put it, unless that covers the opening: then just above it, or below.
        if (!cardPlaced_) {
            cardHome_ = card->localPosition();
            cardPlaced_ = true;
        }
        card->setLocalPosition(cardHome_);
        const eng::Vec3 c = card->position();
        const float halfH = card->size().y * std::abs(card->lossyScale().y) / 2;
        const float halfW = card->size().x * std::abs(card->lossyScale().x) / 2;
        const bool covers = open && c.x - halfW < hole.r && c.x + halfW > hole.l && c.y - halfH < hole.t &&
                            c.y + halfH > hole.b;
        if (covers) {
            const float top = eng::Camera::kViewHeight / 2;
            const float above = hole.t + halfH + 0.2f;
            const float y = above + halfH <= top ? above : hole.b - halfH - 0.2f;
            card->setPosition({c.x, y, c.z});
        }
    }
    if (okButton) okButton->setActive(w == Waiting::nothing);
    if (hand) {
        eng::SceneObject* target =
            okButton ? (w == Waiting::nothing ? okButton.get() : nullptr) : (usable ? f : nullptr);
        hand->setActive(target != nullptr);
        if (target) {
            // Below what it points at, or above it near the bottom edge; bobbing towards it.
            const float bob =
                kHandBob * static_cast<float>(std::abs(std::sin(eng::Time::unscaledTime() * 4.0)));
            const eng::Vec3 at = target->position();
            const float half = std::max(target->size().y * std::abs(target->lossyScale().y), 0.6f) / 2;
            const bool above = at.y - half < -3.6f;
            const float y = above ? at.y + half + 0.45f + bob : at.y - half - 0.45f - bob;
            hand->setPosition({at.x + 0.25f, y, 0});
            hand->setLocalRotation(above ? 180.0f : 0.0f);
        }
    }
    if (sentence) {
        std::string text = say;
        if (const size_t at = text.find("{title}"); at != std::string::npos) {
            eng::SceneObject* title = f ? f->find("Title") : nullptr;
            auto* label = title ? title->getComponent<eng::Text>() : nullptr;
            text.replace(at, 7, label ? label->text : std::string("decor"));
        }
        sentence->text = text;
    }
    if (hint) {
        const std::string* text = nullptr;
        switch (w) {
            case Waiting::focus:
                text = &waitFocusText;
                break;
            case Waiting::customer:
                text = &waitCustomerText;
                break;
            case Waiting::clock:
                text = &waitClockText;
                break;
            case Waiting::nothing:
                break;
        }
        hint->text = text ? *text : std::string();
        hint->object().setActive(text != nullptr);
    }
}
