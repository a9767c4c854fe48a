#pragma once
// The card the sponsored-card service shows in place of a video: it counts its seconds down on real
// time (the game may be frozen behind it) and closes itself at the end, reporting Finished; its close
// button ends it early, reporting Skipped. The look is the game's: a template builds the card and
// wires the fields; the behaviour only keeps the time and reports once.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/AdvertisingService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

class SponsoredCard : public Behaviour {
  public:
    Ref<Text> countdown;      // whole seconds left, optional
    Ref<Image> progress;      // fills from 0 to 1 as the card plays, optional
    Ref<Button> closeButton;  // ends the card early, optional
    float seconds = 5;
    // Set by the service; heard once, after the card has removed itself.
    AdvertisingService::ResultCallback onClosed;

    float remaining() const { return remaining_; }
    // Early: Skipped; once the time is up: Finished.
    void close();

  protected:
    void awake() override;
    void update() override;

  private:
    void report(AdResult result);
    void refresh();

    float remaining_ = 0;
    bool started_ = false;
    bool reported_ = false;
};

}  // namespace eng
