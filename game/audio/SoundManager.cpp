/*
 * Plays the game's short effects through one registered player, found or built on first use and
 * kept across scene changes. The named effect methods each hand one clip to playEffect, which
 * reloads the single source and starts it; the recycle bin does so after a wait in a routine.
 * Callers that hold only a name go through playByName, which the hook set by connectEffectHook
 * also uses. PlaySound and PlayLoopSound bypass the player and use the target object's own source,
 * sharing only the static effect volume.
 */
#include "game/audio/SoundManager.h"

#include <array>
#include <utility>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundKeys.h"
#include "game/progress/GlobalFunctions.h"

namespace {

constexpr double kRecycleBinDelay = 0.8;

// Returns the first active and enabled player the walk meets, or null. The walk visits the
// remaining objects too, so the test on found is what keeps a later player from replacing the
// first.
SoundManager* findLoaded() {
    SoundManager* found = nullptr;
    eng::Engine::current().forEachObject([&](eng::SceneObject& o) {
        if (!found)
            if (auto* m = o.getComponent<SoundManager>(); m && m->isActiveAndEnabled()) found = m;
    });
    return found;
}

// Falls through to a bare object in three cases: no such template, an instantiate that returns
// null, or a made object without a SoundManager in it. The bare player has a working source but no
// clips assigned.
SoundManager* createFromTemplate() {
    eng::Engine& engine = eng::Engine::current();
    if (engine.templates().has(SoundKeys::SoundManagerTemplate)) {
        if (eng::SceneObject* o = engine.templates().instantiate(SoundKeys::SoundManagerTemplate))
            if (auto* m = o->getComponentInChildren<SoundManager>()) return m;
    }
    eng::log::warning("no effect player template at Game/SoundManager; effects stay silent");
    eng::SceneObject* o = engine.create("SoundManager");
    return o->addComponent<SoundManager>();
}

}  // namespace

// Looks in order of cost: the registered player, then the loaded objects, then a new one.
SoundManager* SoundManager::instance() {
    if (!_instance) {
        SoundManager* m = findLoaded();
        if (!m) m = createFromTemplate();
        // Its awake registered it, unless it found an older one registered already.
        if (!_instance) _instance = m;
    }
    if (SoundManager* m = _instance.get()) {
        // Repeated here because a player registered by the assignment above may not have run its
        // awake, where the same mark is set.
        eng::Engine::current().dontDestroyOnLoad(m->objectPtr());
        return m;
    }
    return nullptr;
}

// The first player to wake wins. A later one destroys its whole object, not just this component,
// and must return before the registration below, or _instance would point at the object being
// destroyed.
void SoundManager::awake() {
    if (_instance && _instance.get() != this) {
        // A scene change brought a second player; the first one keeps playing.
        eng::destroy(objectPtr());
        return;
    }
    _instance = this;
    eng::Engine::current().dontDestroyOnLoad(objectPtr());
    if (!audio) {
        audio = object().getComponent<eng::AudioSource>();
        if (!audio) audio = object().addComponent<eng::AudioSource>();
    }
}

// Replaces the initial 1.0 of both static volumes with the stored values; playEffect and playOn
// read the static one, not the store.
void SoundManager::start() {
    SettingSoundMusic::volumSound = SettingSoundMusic::getSoundVolume();
    SettingSoundMusic::volumMusic = SettingSoundMusic::getMusicVolume();
}

void SoundManager::playEffect(const eng::AudioClip& clip) {
    eng::AudioSource* source = audio.get();
    if (!source) return;
    source->setClip(clip);
    // Set on each play, since a source wired in the scene may come with looping on.
    source->setLoop(false);
    source->setVolume(SettingSoundMusic::volumSound);
    source->play();
}

void SoundManager::SoundButtonClick() {
    playEffect(sound_button_click);
}
void SoundManager::SoundFoodClick() {
    playEffect(sound_tap_food);
}
// Mind the names: this plays sound_materialOther, while sound_tap_food belongs to SoundFoodClick.
void SoundManager::Sound_TapFood() {
    playEffect(sound_materialOther);
}
void SoundManager::Sound_cash() {
    playEffect(sound_cash);
}
void SoundManager::Sound_CollectGem() {
    playEffect(soundCollectGem);
}
void SoundManager::Sound_Register() {
    playEffect(sound_register);
}
void SoundManager::Sound_dinkDone() {
    playEffect(sound_doneDrink);
}
void SoundManager::Sound_Cheese() {
    playEffect(sound_cheese);
}
void SoundManager::Sound_Meat() {
    playEffect(sound_meat);
}
void SoundManager::Sound_Salad() {
    playEffect(sound_salad);
}
void SoundManager::Sound_Tomato() {
    playEffect(sound_tomato);
}
void SoundManager::Sound_BuyTime() {
    playEffect(sound_buyTime);
}
void SoundManager::Sound_ClickCoin() {
    playEffect(sound_clickCoin);
}
void SoundManager::Sound_Dish() {
    playEffect(sound_dish);
}
void SoundManager::Sound_CircleTutorial() {
    playEffect(sound_circleTutorial);
}
void SoundManager::Sound_ButtonPlay() {
    playEffect(sound_button_play);
}

// Each request waits in its own routine. Two requests 0.3 s apart sound at 0.8 s and 1.1 s after
// the first, and each cuts off whatever the shared source is playing by then.
eng::Routine SoundManager::PlaySoundRecycleBin() {
    co_await eng::WaitSeconds{kRecycleBinDelay};
    playEffect(sound_RecycleBin);
}

void SoundManager::SoundRecycleBin() {
    startRoutine(PlaySoundRecycleBin());
}

// Does nothing for a null or destroyed target. A source already on the object is reused, so its
// clip, loop flag and volume are overwritten.
void SoundManager::playOn(eng::SceneObject* g, std::string_view path, bool loop) {
    if (!g || g->destroyed()) return;
    eng::AudioSource* source = g->getComponent<eng::AudioSource>();
    if (!source) source = g->addComponent<eng::AudioSource>();
    source->setClip(eng::ClipLibrary::load(path));
    source->setLoop(loop);
    source->setVolume(SettingSoundMusic::volumSound);
    source->play();
}

void SoundManager::PlaySound(eng::SceneObject* g, std::string_view s) {
    playOn(g, s, false);
}
void SoundManager::PlayLoopSound(eng::SceneObject* g, std::string_view s) {
    playOn(g, s, true);
}

// Finds the method by an exact, case-sensitive match and runs it on this player.
bool SoundManager::playByName(std::string_view operation) {
    using Op = void (SoundManager::*)();
    // The size must follow the rows: one row too many does not compile, and one too few leaves an
    // entry with a null method.
    static constexpr std::array<std::pair<std::string_view, Op>, 17> kOperations{{
        {"SoundButtonClick", &SoundManager::SoundButtonClick},
        {"SoundFoodClick", &SoundManager::SoundFoodClick},
        {"Sound_TapFood", &SoundManager::Sound_TapFood},
        {"Sound_cash", &SoundManager::Sound_cash},
        {"Sound_CollectGem", &SoundManager::Sound_CollectGem},
        {"Sound_Register", &SoundManager::Sound_Register},
        {"Sound_dinkDone", &SoundManager::Sound_dinkDone},
        {"Sound_Cheese", &SoundManager::Sound_Cheese},
        {"Sound_Meat", &SoundManager::Sound_Meat},
        {"Sound_Salad", &SoundManager::Sound_Salad},
        {"Sound_Tomato", &SoundManager::Sound_Tomato},
        {"Sound_BuyTime", &SoundManager::Sound_BuyTime},
        {"Sound_ClickCoin", &SoundManager::Sound_ClickCoin},
        {"Sound_Dish", &SoundManager::Sound_Dish},
        {"Sound_CircleTutorial", &SoundManager::Sound_CircleTutorial},
        {"Sound_ButtonPlay", &SoundManager::Sound_ButtonPlay},
        {"SoundRecycleBin", &SoundManager::SoundRecycleBin},
    }};
    for (const auto& [name, op] : kOperations)
        if (name == operation) {
            (this->*op)();
            return true;
        }
    eng::log::warning("no sound effect named " + std::string(operation));
    return false;
}

void SoundManager::connectEffectHook() {
    GlobalFunctions::setEffectPlayer([](std::string_view operation) {
        // Tested first because instance() needs a current engine. The player is looked up on each
        // call, so connecting the hook creates nothing by itself.
        if (!eng::Engine::exists()) return;
        if (SoundManager* m = instance()) m->playByName(operation);
    });
}
