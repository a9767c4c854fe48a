/*
 * Reaches the one advertising service through the registry and gives implementations a common way
 * to answer a request after it has returned. An implementation hands its callback and result to
 * deliverLater, which queues them on the engine's timers under the service's own handle.
 */
#include "engine/services/AdvertisingService.h"

#include "engine/core/Engine.h"
#include "engine/services/SponsoredCardService.h"

namespace eng {
const char* toString(AdResult result) {
    switch (result) {
        case AdResult::Finished:
            return "finished";
        case AdResult::Skipped:
            return "skipped";
        case AdResult::Failed:
            return "failed";
    }
    return "?";
}

std::unique_ptr<AdvertisingService> AdvertisingService::makeDefault() {
    return std::make_unique<SponsoredCardService>("");
}
AdvertisingService& AdvertisingService::instance() {
    return ServiceRegistry::get<AdvertisingService>();
}
void AdvertisingService::install(std::unique_ptr<AdvertisingService> service) {
    ServiceRegistry::install(std::move(service));
}

void AdvertisingService::deliverLater(ResultCallback onResult, AdResult result) {
    // A request without a callback, such as one from showDefault, queues no timer.
    if (!onResult) return;
    // Without an engine there is no timer queue, so the callback runs inside the caller's own
    // call.
    if (!Engine::exists()) {
        onResult(result);
        return;
    }
    Engine& engine = Engine::current();
    const TimeState& t = engine.timeState();
    engine.timers().schedule(
        handleId(), "AdResult", 0, 0, Clock::Real, [cb = std::move(onResult), result] { cb(result); },
        t.gameTime, t.realTime, t.frameCount);
}

}  // namespace eng
