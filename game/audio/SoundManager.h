#pragma once
// The effect player: one persistent object with one sound source that plays the short effects of
// every screen (clicks, taps, cash, gems, the recycle bin). A new effect cuts the previous one off,
// and each plays at the effect volume of the moment it starts. It also plays clips on other objects'
// own sources (a burning pan).

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace eng {
class SceneObject;
}

class SoundManager : public eng::Behaviour {
  public:
    static inline eng::Ref<SoundManager> _instance;
    // The registered player; otherwise one found among the loaded objects; otherwise a new one from
    // "Game/SoundManager" (a bare one if the template is missing). It survives scene changes. Never
    // null while an engine runs.
    static SoundManager* instance();

    eng::Ref<eng::AudioSource> audio;  // (E); added on the object when not wired

    // Clips (E).
    eng::AudioClip sound_tap_food;
    eng::AudioClip sound_button_click;
    eng::AudioClip sound_cash;
    eng::AudioClip sound_doneDrink;
    eng::AudioClip sound_RecycleBin;
    eng::AudioClip sound_meat;
    eng::AudioClip sound_cheese;
    eng::AudioClip sound_salad;
    eng::AudioClip sound_tomato;
    eng::AudioClip sound_materialOther;
    eng::AudioClip sound_register;
    eng::AudioClip sound_buyTime;
    eng::AudioClip sound_clickCoin;
    eng::AudioClip sound_dish;
    eng::AudioClip sound_circleTutorial;
    eng::AudioClip sound_button_play;
    eng::AudioClip soundCollectGem;

    void SoundButtonClick();
    void SoundFoodClick();
    void Sound_TapFood();
    void Sound_cash();
    void Sound_CollectGem();
    void Sound_Register();
    void Sound_dinkDone();
    void Sound_Cheese();
    void Sound_Meat();
    void Sound_Salad();
    void Sound_Tomato();
    void Sound_BuyTime();
    void Sound_ClickCoin();
    void Sound_Dish();
    void Sound_CircleTutorial();
    void Sound_ButtonPlay();

    // The recycle bin sounds 0.8 s (game time) after the request. The wait runs on this persistent
    // player, so the object that asked may go meanwhile.
    eng::Routine PlaySoundRecycleBin();
    void SoundRecycleBin();

    // The clip at resource path s on g's own source (one is added if g has none), at the effect volume.
    static void PlaySound(eng::SceneObject* g, std::string_view s);
    static void PlayLoopSound(eng::SceneObject* g, std::string_view s);

    // Plays an effect by its operation name ("Sound_CollectGem", "SoundButtonClick"); false for a
    // name that is not one. For code that names effects as data (the service object's hook).
    bool playByName(std::string_view operation);
    // Routes GlobalFunctions::playEffect to the shared effect player.
    static void connectEffectHook();

  protected:
    void awake() override;
    void start() override;

  private:
    void playEffect(const eng::AudioClip& clip);
    static void playOn(eng::SceneObject* g, std::string_view path, bool loop);
};
