#include "content/sound/SoundTable.h"

#include <chrono>
#include <cstdio>

#include "content/sound/EffectClips.h"
#include "content/sound/MusicClips.h"
#include "content/sound/SoundPaths.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/SoundKeys.h"
#include "game/audio/SoundManager.h"

double SoundTable::synthesise() {
    if (eng::ClipLibrary::has(SoundPaths::MenuMusic)) return 0;
    auto begin = std::chrono::steady_clock::now();
    size_t count = 0;
    for (auto* make : {&EffectClips::make, &MusicClips::make})
        for (eng::AudioClip& clip : make()) {
            eng::ClipLibrary::add(std::move(clip));
            ++count;
        }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    char line[96];
    std::snprintf(line, sizeof line, "sound: %zu clips synthesised in %.1f ms", count, ms);
    eng::log::info(line);
    return ms;
}

void SoundTable::buildSoundManager(eng::SceneObject& root) {
    using eng::ClipLibrary;
    root.setName("SoundManager");
    auto* m = root.addComponent<SoundManager>();
    m->audio = root.addComponent<eng::AudioSource>();
    m->sound_tap_food = ClipLibrary::load(SoundPaths::TapFood);
    m->sound_button_click = ClipLibrary::load(SoundPaths::ButtonClick);
    m->sound_cash = ClipLibrary::load(SoundPaths::Cash);
    m->sound_doneDrink = ClipLibrary::load(SoundPaths::DoneDrink);
    m->sound_RecycleBin = ClipLibrary::load(SoundPaths::RecycleBin);
    m->sound_meat = ClipLibrary::load(SoundPaths::Meat);
    m->sound_cheese = ClipLibrary::load(SoundPaths::Cheese);
    m->sound_salad = ClipLibrary::load(SoundPaths::Salad);
    m->sound_tomato = ClipLibrary::load(SoundPaths::Tomato);
    m->sound_materialOther = ClipLibrary::load(SoundPaths::MaterialOther);
    m->sound_register = ClipLibrary::load(SoundPaths::CashRegister);
    m->sound_buyTime = ClipLibrary::load(SoundPaths::BuyTime);
    m->sound_clickCoin = ClipLibrary::load(SoundPaths::ClickCoin);
    m->sound_dish = ClipLibrary::load(SoundPaths::Dish);
    m->sound_circleTutorial = ClipLibrary::load(SoundPaths::CircleTutorial);
    m->sound_button_play = ClipLibrary::load(SoundPaths::ButtonPlay);
    m->soundCollectGem = ClipLibrary::load(SoundPaths::CollectGem);
}

void registerSounds(eng::Engine& engine) {
    SoundTable::synthesise();
    engine.templates().add(SoundKeys::SoundManagerTemplate, &SoundTable::buildSoundManager);
    SoundManager::connectEffectHook();
}
