/*
 * Builds a card from the registered template for each request it can meet and passes the caller's
 * callback to that card, which then answers by itself. Requests it cannot meet are answered with
 * Failed through deliverLater.
 */
#include "engine/services/SponsoredCardService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

bool SponsoredCardService::ready(std::string_view placement) const {
    // The engine's existence is tested before Engine::current is used, so the order of these
    // conditions matters.
    return !placement.empty() && !cardTemplate_.empty() && Engine::exists() &&
           Engine::current().templates().has(cardTemplate_) && !shown_;
}

void SponsoredCardService::present(std::string_view placement, ResultCallback onResult) {
    if (!ready(placement)) {
        log::warning("ads: placement \"" + std::string(placement) + "\" cannot show now");
        deliverLater(std::move(onResult), AdResult::Failed);
        return;
    }
    SceneObject* root = Engine::current().templates().instantiate(cardTemplate_, nullptr, Layout::Reset);
    SponsoredCard* card = root ? root->getComponent<SponsoredCard>() : nullptr;
    if (!card) {
        log::error("ads: the template " + cardTemplate_ + " has no sponsored card");
        // A root built without the card component is removed again, so the failed request leaves
        // nothing in the scene.
        if (root) destroy(root);
        deliverLater(std::move(onResult), AdResult::Failed);
        return;
    }
    root->setActive(true);
    // The card reads its length on its first update, so setting it after instantiation is early
    // enough.
    card->seconds = seconds_;
    card->onClosed = std::move(onResult);
    // From here ready refuses further requests while this card is up.
    shown_ = card;
}

}  // namespace eng
