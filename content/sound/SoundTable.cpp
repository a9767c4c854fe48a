/*
 * Fills the clip library with deferred clips, has a worker thread synthesise them, and wires the
 * effect player's template to clips looked up by path. registerSounds() is the entry point and its
 * order matters: the library is filled before the template that loads from it is registered. A
 * single process-wide warmer owns the worker thread, and both a new start and
 * waitUntilSynthesised() join it.
 */
#include "content/sound/SoundTable.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "content/sound/EffectClips.h"
#include "content/sound/MusicClips.h"
#include "content/sound/SoundPaths.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/SoundKeys.h"
#include "game/audio/SoundManager.h"

namespace {

// Synthesises the deferred clips on a thread of its own, so that start-up does not wait for them; a
// clip the game plays before the thread reaches it is made there and then (each only once). The
// thread is joined when the process ends.
class ClipWarmer {
  public:
    // A std::thread destroyed while still joinable terminates the program, so the destructor has
    // to wait.
    ~ClipWarmer() { join(); }
    void start(std::vector<eng::AudioClip> clips) {
        // Assigning over a joinable thread would also terminate, so an earlier run is finished
        // first.
        join();
        worker_ = std::thread([clips = std::move(clips)] {
            // The result is dropped; the call is made so that the samples exist before they are
            // needed.
            for (const eng::AudioClip& clip : clips) clip.samples();
        });
    }
    void join() {
        if (worker_.joinable()) worker_.join();
    }

  private:
    std::thread worker_;
};

ClipWarmer& warmer() {
    // Built on first use and destroyed at process exit, which is when the final join happens.
    static ClipWarmer w;
    return w;
}

}  // namespace

double SoundTable::synthesise() {
    // The menu music stands for the whole set: it is added together with all the others, so
    // finding it means an earlier call has done the work.
    if (eng::ClipLibrary::has(SoundPaths::MenuMusic)) return 0;
    auto begin = std::chrono::steady_clock::now();
    std::vector<eng::AudioClip> clips;
    auto take = [&](auto makers) {
        for (auto& m : makers) clips.push_back(eng::AudioClip::deferred(m.path, std::move(m.make)));
    };
    take(EffectClips::makers());
    take(MusicClips::makers());
    for (const eng::AudioClip& clip : clips) eng::ClipLibrary::add(clip);
    // Passes a copy of the list, since its size is still needed for the log line below.
    warmer().start(clips);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    char line[96];
    std::snprintf(line, sizeof line, "sound: %zu clips, synthesised off the game thread", clips.size());
    eng::log::info(line);
    return ms;
}

void SoundTable::waitUntilSynthesised() {
    warmer().join();
}

void SoundTable::buildSoundManager(eng::SceneObject& root) {
    using eng::ClipLibrary;
    // The clips are looked up by path while the object is built, so synthesise() must have filled
    // the library by then.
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
