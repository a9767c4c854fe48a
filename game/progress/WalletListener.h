#pragma once
// The wallet announces its changes; the screen that shows coins, gems and experience listens. The
// listener is a behaviour held by a weak reference, so a listener whose screen is gone is simply no
// longer called. Today the map's top bar is the one listener: while it listens the player is on the
// map, which is also where a waiting level-up reward is paid and shown.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class WalletListener : public eng::Behaviour {
  public:
    // Coins, gems, experience or the player level changed.
    virtual void walletChanged() = 0;

    // The one listening screen, empty while none is up.
    static inline eng::Ref<WalletListener> current;
    static void announce() {
        if (current) current->walletChanged();
    }

  protected:
    void onEnable() override { current = this; }
    void onDisable() override {
        if (current == this) current.reset();
    }
};
