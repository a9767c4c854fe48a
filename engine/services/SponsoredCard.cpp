/*
 * Counts down from the first update and reports once, whichever comes first: the time running out
 * or a close. Both endings go through report, and reported_ then stops further updates and closes.
 */
#include "engine/services/SponsoredCard.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace eng {

void SponsoredCard::awake() {
    if (closeButton) closeButton->addListener([this] { close(); });
}

void SponsoredCard::update() {
    if (reported_) return;
    if (!started_) {
        // The length may be set after the template is built, so it is read on the first frame.
        started_ = true;
        remaining_ = seconds;
    } else {
        remaining_ -= Time::unscaledDeltaTime();
    }
    refresh();
    if (remaining_ <= 0) report(AdResult::Finished);
}

void SponsoredCard::refresh() {
    float left = remaining_ > 0 ? remaining_ : 0;
    // Rounding up shows 4.2 seconds as 5, so 0 appears only when the time is up.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    // With 5 seconds in all and 2 left, the bar stands at 0.6.
    if (progress) progress->setFillAmount(seconds > 0 ? 1 - left / seconds : 1);
}

void SponsoredCard::close() {
    if (reported_) return;
    // remaining_ is 0 before the first update too, so started_ keeps an immediate close from
    // counting as Finished.
    report(started_ && remaining_ <= 0 ? AdResult::Finished : AdResult::Skipped);
}

void SponsoredCard::report(AdResult result) {
    reported_ = true;
    // The callback moves to a local so that it no longer depends on the card once destroy is
    // called.
    AdvertisingService::ResultCallback done = std::move(onClosed);
    onClosed = nullptr;
    destroy(&object());
    if (done) done(result);
}

}  // namespace eng
