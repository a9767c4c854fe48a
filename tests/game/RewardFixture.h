#pragma once
// Reward screen tests: the map fixture with the scripted advertising and social services, a recording
// address opener, and a small calendar of seven days that the tests can read amounts from. Helpers read
// the purse and the boosters and press the back key.

#include <memory>
#include <string>

#include "MapFixture.h"
#include "engine/os/AddressOpener.h"
#include "engine/os/BackButton.h"
#include "engine/services/ScriptedAdvertising.h"
#include "engine/services/ScriptedSocial.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/DayReward.h"
#include "game/data/GameLinks.h"

class RewardFixture : public MapFixture {
  protected:
    void SetUp() override {
        MapFixture::SetUp();
        auto ads = std::make_unique<eng::ScriptedAdvertising>();
        this->ads = ads.get();
        eng::AdvertisingService::install(std::move(ads));
        auto social = std::make_unique<eng::ScriptedSocial>();
        this->social = social.get();
        eng::SocialService::install(std::move(social));
        auto opener = std::make_unique<eng::RecordingAddressOpener>();
        this->opener = opener.get();
        eng::AddressOpener::install(std::move(opener));
        // Day k gives 100 k coins; day 2 gems, day 3 experience, day 4 two of each booster.
        for (int k = 1; k <= 7; ++k) {
            DayReward d;
            d.reward = 100 * k;
            d.sprite = "Images/coin";
            calendarDays.rewards.push_back(d);
        }
        calendarDays.rewards[1].gemReward = 5;
        calendarDays.rewards[2].xpReward = 30;
        calendarDays.rewards[3].noBurnReward = 2;
        calendarDays.rewards[3].bioProfitReward = 2;
        calendarDays.rewards[3].fastCookReward = 2;
        calendarDays.registerInstance();
        links.FB_LINK = "https://glimmora.test/social";
        links.FB_GAME_SHARE_LINK = "https://glimmora.test/share";
        links.registerInstance();
    }

    int coins() { return prefs().getInt("GlobalCoins"); }
    int gems() { return prefs().getInt("GlobalGems"); }
    int boosters(const char* key) { return prefs().getInt(key); }
    // What heard the back key (null: no one).
    eng::SceneObject* back() {
        eng::SceneObject* heard = eng::BackButton::press(driver->engine());
        driver->stepFrames(2);
        return heard;
    }
    bool tapAndSettle(const std::string& path) {
        const bool ok = tap(path);
        driver->stepFrames(2);
        return ok;
    }

    GameLinks links;
    DailyRewardList calendarDays;             // outlives the driver, which goes in TearDown
    eng::ScriptedAdvertising* ads = nullptr;  // owned by the service slots
    eng::ScriptedSocial* social = nullptr;
    eng::RecordingAddressOpener* opener = nullptr;
};
