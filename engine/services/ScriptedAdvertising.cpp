/*
 * Records each request first, then chooses Failed, the front of the script or the fallback, and
 * passes it to deliverLater.
 */
#include "engine/services/ScriptedAdvertising.h"

#include <algorithm>

namespace eng {

size_t ScriptedAdvertising::requestsFor(std::string_view placement) const {
    return static_cast<size_t>(std::count(requests.begin(), requests.end(), placement));
}

void ScriptedAdvertising::present(std::string_view placement, ResultCallback onResult) {
    requests.emplace_back(placement);
    if (!answers) return;
    AdResult result = AdResult::Failed;
    // A request made while not ready takes nothing from the script, so the entry waits for the
    // next one that can show.
    if (readyToShow) {
        result = otherwise;
        if (!script.empty()) {
            result = script.front();
            script.pop_front();
        }
    }
    deliverLater(std::move(onResult), result);
}

}  // namespace eng
