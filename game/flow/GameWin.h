#pragma once
// The win screen: rates the run with one to three stars (the gem reward shrinks with fewer stars),
// shows what it earned, offers to double coins and gems for a rewarded video, and on "next" records
// the run, pays it into the wallet and leads on to the map or the interior room. Nothing of the run is
// stored before "next"; "replay" drops it.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdvertisingService.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class GameWin : public eng::Behaviour {
  public:
    std::array<eng::Ref<eng::SceneObject>, 3> Star;  // hidden until earned
    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtGems;
    eng::Ref<eng::Text> txtXP;
    eng::Ref<eng::Text> coinTips;
    eng::Ref<eng::Text> clientServed;
    eng::Ref<eng::Text> coinsLevel;
    eng::Ref<eng::Text> coinsGlobal;
    eng::Ref<eng::SceneObject> LevelType;
    eng::Ref<eng::SceneObject> DoubleCoinsBtn;
    // Optional: says so when the video service gives no answer.
    eng::Ref<eng::Text> VideoNote;

    static constexpr double kSecondStarDelay = 0.5;
    static constexpr double kThirdStarDelay = 1.0;  // after the second
    // The rating popup waits this long after the last star has popped in, so it never hides them.
    static constexpr double kRatingAfterStars = 1.2;
    // Seconds from the screen's opening until its last star shows, for a run of `stars` stars.
    static double starsRevealSeconds(int stars);
    static constexpr double kDefaultAdDelay = 1.0;
    static constexpr const char* kDefaultAdTimer = "ShowDefaultAd";
    // How long (real time) the double-coins button waits for the video service before it gives up on
    // the answer and can be pressed again.
    static constexpr double kVideoAnswerSeconds = 8.0;
    static constexpr const char* kVideoAnswerTimer = "VideoAnswer";
    static constexpr const char* kVideoNotAvailable = "Video not available right now";

    void showPopupInfo();
    void DoubleCoins();
    void HandleShowResult(eng::AdResult result);
    void ShowDefaultAd();
    void Replay();
    void GoNext();

    // The scene this screen set off to load; empty until a button chose one.
    const std::string& destination() const { return destination_; }

  protected:
    void start() override;

  private:
    eng::Routine starRoutine();
    void popStar(int index);
    void openRatingPopup();
    eng::Routine ratingAfterStars(double seconds);
    void recordRun();
    void recordFirstWin(int restaurant, int level);
    void leaveTo(const std::string& scene);

    void giveUpOnVideo();

    bool videoPending_ = false;
    int videoRequest_ = 0;  // answers to an earlier request than this one are not heard
    std::string destination_;
};
