#pragma once
// The advertising service: placements by name, each shown on request and answered with a result.
// The game runs offline, so production is our own sponsored card (SponsoredCardService); tests script
// the results (ScriptedAdvertising). Results always arrive on the game thread, on a later frame than
// the request, so a screen never hears back while it is still handling the tap that asked.
//
//   auto& ads = eng::AdvertisingService::instance();
//   if (ads.isReady()) ads.showDefault();
//   ads.show("rewardedVideo", [](eng::AdResult r) { if (r == eng::AdResult::Finished) reward(); });

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/ServiceRegistry.h"

namespace eng {

enum class AdResult { Finished, Skipped, Failed };

const char* toString(AdResult result);

// A Handled so that the results it owes can wait on the engine's timer queue and die with it.
class AdvertisingService : public Handled, public Service {
  public:
    using ResultCallback = std::function<void(AdResult)>;
    // The placement shown when no name is given; its result goes unheard.
    static constexpr std::string_view kDefaultPlacement = "video";

    bool isReady(std::string_view placement = kDefaultPlacement) const { return ready(placement); }
    // Answers once, with Failed when the placement cannot show; a card taken down with its scene
    // (a scene change under it) answers nothing, as the screen that asked is gone too.
    void show(std::string_view placement, ResultCallback onResult) {
        present(placement, std::move(onResult));
    }
    void showDefault() { present(kDefaultPlacement, nullptr); }

    static AdvertisingService& instance();
    // nullptr puts back a service with nothing to show (every request fails).
    static void install(std::unique_ptr<AdvertisingService> service);
    static std::unique_ptr<AdvertisingService> makeDefault();

  protected:
    // Calls back on the next frame of the running engine, on real time so that a frozen game still
    // hears; at once when no engine runs.
    void deliverLater(ResultCallback onResult, AdResult result);

  private:
    virtual bool ready(std::string_view placement) const = 0;
    virtual void present(std::string_view placement, ResultCallback onResult) = 0;
};

}  // namespace eng
