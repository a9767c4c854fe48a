#pragma once
// Test double of the advertising service: it remembers every request and answers each, on the next
// frame as production does, with the next scripted result (then `otherwise`), or Failed while it is
// not ready.

#include <deque>
#include <string>
#include <vector>

#include "engine/services/AdvertisingService.h"

namespace eng {

class ScriptedAdvertising final : public AdvertisingService {
  public:
    bool readyToShow = true;
    std::deque<AdResult> script;
    AdResult otherwise = AdResult::Finished;
    bool answers = true;  // false: requests are remembered but never answered, as by a service gone quiet
    std::vector<std::string> requests;  // placement names, in order

    size_t requestsFor(std::string_view placement) const;

  private:
    bool ready(std::string_view) const override { return readyToShow; }
    void present(std::string_view placement, ResultCallback onResult) override;
};

}  // namespace eng
