#pragma once
// The clock of everything in the kitchen that takes time: a cooked item on a pan, a ready-made plate
// that can be served only when done, a machine that produces portions. It sits on an object named
// "Clock" under what it times. A cycle starts when the clock becomes active: cooking, then (for items
// left on a pan) a burn countdown of the same length after which the item burns with a coin penalty.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/level/FoodOption.h"

struct InteriorUpgradeInfo;

class CookingTimer : public eng::Behaviour {
  public:
    // The three picture sets of the clock: frame, empty dial, filling dial.
    struct PictureSet {
        const char* frame;
        const char* empty;
        const char* full;
    };
    static constexpr PictureSet kCooking{"Graphics/INGAME Top GUI/clock1",
                                         "Graphics/INGAME Top GUI/clock1_empty",
                                         "Graphics/INGAME Top GUI/clock1_full"};
    static constexpr PictureSet kFastCook{"Graphics/INGAME Top GUI/clock3",
                                          "Graphics/INGAME Top GUI/clock3-empty",
                                          "Graphics/INGAME Top GUI/clock3-full"};
    static constexpr PictureSet kBurn{"Graphics/INGAME Top GUI/clock2",
                                      "Graphics/INGAME Top GUI/clock2_empty",
                                      "Graphics/INGAME Top GUI/clock2_full"};
    static constexpr float kFastCookSeconds = 1.0f;
    static constexpr float kFasterBeforeDone = 5.0f;
    static constexpr float kMinusCoinRise = 0.7f;
    static constexpr float kMinusCoinSeconds = 1.2f;

    eng::Ref<eng::SceneObject> _cookEffect;
    bool isDone = false;
    float _timeCook = 0;
    float _timeNum = 5;
    eng::Ref<eng::Image> imgClock, imgClockEmpty, imgClockFull;
    eng::Ref<eng::Image> imgFood;
    eng::Ref<eng::AudioSource> audio;
    eng::AudioClip sound_done, sound_cooking;
    bool isBurned = false;
    // Items burned on this station so far (the burn flag itself is cleared at once).
    int burns = 0;
    std::string imgToReplaceWhenCooked;
    eng::Ref<eng::SceneObject> foodToReplaceWhenCooked;
    bool fastCookEnabled = false;
    bool withCustomFadeEffect = false;
    std::string PanInitialImg, PanNewImg;
    bool _hideCookEffect = true;
    bool bypassTutorialTimer = false;
    eng::Ref<eng::SceneObject> MinusCoin;
    bool fasterTimingBeforeDone = false;
    FoodOption _foodOption = FoodOption::CookedFood;
    int TablesLvl = 0;
    const InteriorUpgradeInfo* tablesTimeInfo = nullptr;  // a catalogue record, not owned

    void ResetTimer();
    // Marks the clock done and hides it: the item is ready and will not burn in this cycle. Taken when
    // a level lost to a burn goes on.
    void finishForGood();
    void showMinusCoin();
    void getCurrentInteriorLevels();
    float fill() const { return imgClockFull ? imgClockFull->fillAmount() : fill_; }

  protected:
    void onEnable() override;
    void update() override;

  private:
    void loadPictures(const PictureSet& set);
    void setFill(float amount);
    void endCooking();
    void showCooked();
    void endBurnCountdown();
    void burn();
    void revealOnParent(bool all);
    bool onPlate() const;
    void fadeFood(bool visible);
    void playOnce(const eng::AudioClip& clip, bool loop);

    float fill_ = 0;  // kept here too, for clocks without a dial image
    bool tablesApplied_ = false;
    bool doneSoundPlayed_ = false;
    eng::Vec3 minusCoinRest_{};
    bool minusCoinRestKnown_ = false;
};
