#pragma once
// Production advertising: our own sponsored card instead of a network's video. Every placement shows
// the same card, built from a template the game registers (the engine knows no game art), as a new
// root of the active scene so that it covers everything. The card reports Finished when watched to
// the end and Skipped when closed early; a request fails when there is no engine, no such template,
// or a card is already up.

#include <string>

#include "engine/core/Ref.h"
#include "engine/services/AdvertisingService.h"
#include "engine/services/SponsoredCard.h"

namespace eng {

class SponsoredCardService final : public AdvertisingService {
  public:
    explicit SponsoredCardService(std::string cardTemplate, float seconds = 5)
        : cardTemplate_(std::move(cardTemplate)), seconds_(seconds) {}

    // The card on screen, empty when none is.
    SponsoredCard* shownCard() const { return shown_.get(); }

  private:
    bool ready(std::string_view placement) const override;
    void present(std::string_view placement, ResultCallback onResult) override;

    std::string cardTemplate_;
    float seconds_;
    Ref<SponsoredCard> shown_;
};

}  // namespace eng
