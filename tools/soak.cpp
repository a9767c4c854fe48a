// Soak: plays levels of all four shops with the player bot and taps at random across every scene the taps
// reach, for a long time, on the real store in a temporary folder. Built with the asan preset it runs under
// the address and undefined-behaviour sanitizers. After each level it checks what must always hold:
//   - the wallet and the experience are never negative;
//   - back on the map, once the back key has closed what the level left open, the map holds as many
//     objects as it did at the start, nothing survives scene changes that did not before, and no
//     customer, coin pile or cooked item is left over;
//   - no screen is stuck: for no more than 10 s of unscaled time is there neither a button to press,
//     nor a back key that listens, nor a level in play; and no scene load takes longer than that.
// A fault prints what happened and the seed, and the tool exits with 1.
//
//   soak [--levels N] [--seed S] [--taps SECONDS]   (defaults: 20 levels, seed 1, 6 s of taps a level)

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/os/BackButton.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/contract/Tags.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameSetting.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/StoredProgress.h"
#include "tools/autoplay/PlayerBot.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr double kStuckSeconds = 10;
constexpr float kHalfWidth = 17.78f / 2, kHalfHeight = 5.0f;

struct Options {
    int levels = 20;
    unsigned seed = 1;
    double tapSeconds = 6;
};

class Soak {
  public:
    explicit Soak(const Options& o) : options_(o), random_(o.seed) {}
    eng::Engine& engineForSetUp() { return driver_.engine(); }

    int run() {
        if (!enterScene("Map")) return fault("the map did not open");
        // Every shop open, as for a player far into the game, so the levels and taps reach all four.
        GlobalFunctions::UnlockRestaurant(4);
        if (!enterScene("Map")) return fault("the map did not open again");
        driver_.stepFrames(3);
        closePopups();
        mapObjects_ = countObjects(driver_.engine().activeScene());
        survivors_ = countObjects(driver_.engine().persistentScene());
        for (int level = 1; level <= options_.levels; ++level) {
            if (!randomTaps(options_.tapSeconds)) return 1;
            if (!playLevel(level)) return 1;
            if (!checkAfterLevel(level)) return 1;
            if (level % 10 == 0 || level == options_.levels)
                std::printf("soak: %d levels (%d won, %d taps, %d scene changes), seed %u, no faults\n",
                            level, won_, taps_, sceneChanges_, options_.seed);
            std::fflush(stdout);
        }
        return 0;
    }

  private:
    eng::Engine& engine() { return driver_.engine(); }

    int fault(const std::string& what) {
        std::fprintf(stderr, "soak: FAULT after %d levels (seed %u, scene %s): %s\n", won_ + lost_,
                     options_.seed, engine().scenes().activeSceneName().c_str(), what.c_str());
        for (const auto& line : eng::log::history()) std::fprintf(stderr, "  log: %s\n", line.c_str());
        // What lies on the screen, top last.
        if (eng::SceneObject* canvas = engine().findWithTag(Tags::Canvas))
            for (size_t i = 0; i < canvas->childCount(); ++i)
                if (canvas->child(i)->activeSelf())
                    std::fprintf(stderr, "  on the canvas: %s\n", canvas->child(i)->name().c_str());
        return 1;
    }

    static int countObjects(eng::Scene& scene) {
        int n = 0;
        std::function<void(eng::SceneObject*)> walk = [&](eng::SceneObject* o) {
            ++n;
            for (size_t i = 0; i < o->childCount(); ++i) walk(o->child(i));
        };
        for (size_t i = 0; i < scene.rootCount(); ++i) walk(scene.root(i));
        return n;
    }

    // Something the player can still do: a button, a back key that listens, or a level in play.
    bool somethingReachable() {
        if (RestaurantLevelRunning()) return true;
        bool any = false;
        engine().forEachObject([&](eng::SceneObject& o) {
            if (any) return;
            for (auto* b : o.getComponents<eng::Button>())
                if (b->interactable && b->isActiveAndEnabled()) any = true;
            for (auto* k : o.getComponents<eng::BackButton>())
                if (k->isActiveAndEnabled() && k->listenerCount() > 0) any = true;
        });
        return any;
    }
    static bool RestaurantLevelRunning() { return GameSetting::_gameState == GameState::isPlaying; }

    // One frame, with the stuck watch.
    bool step() {
        const std::string before = engine().scenes().activeSceneName();
        driver_.step();
        const double now = engine().timeState().realTime;
        if (engine().scenes().activeSceneName() != before) ++sceneChanges_;
        if (engine().scenes().isLoading()) {
            if (loadingSince_ < 0) loadingSince_ = now;
            if (now - loadingSince_ > kStuckSeconds)
                return fault("a scene load has not finished in 10 s") == 0;
        } else {
            loadingSince_ = -1;
        }
        if (engine().scenes().isLoading() || somethingReachable())
            stuckSince_ = now;
        else if (now - stuckSince_ > kStuckSeconds)
            return fault("nothing to press for 10 s") == 0;
        return true;
    }

    bool runFor(double seconds) {
        const double until = engine().timeState().realTime + seconds;
        while (engine().timeState().realTime < until)
            if (!step()) return false;
        return true;
    }

    bool enterScene(const std::string& scene) {
        eng::SceneObject* asker = engine().create("SoakSceneChange");
        asker->addComponent<eng::Behaviour>()->startRoutine(GlobalFunctions::LoadNewScene(scene));
        const double until = engine().timeState().realTime + 15;
        while (engine().scenes().activeSceneName() != scene || engine().scenes().isLoading()) {
            if (engine().timeState().realTime > until) return false;
            if (!step()) return false;
        }
        return true;
    }

    // Taps anywhere in the view, now and then the back key, as a restless player would.
    bool randomTaps(double seconds) {
        std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-kHalfHeight, kHalfHeight);
        const double until = engine().timeState().realTime + seconds;
        while (engine().timeState().realTime < until) {
            if (random_() % 12 == 0)
                eng::BackButton::press(engine());
            else
                driver_.tapAt({x(random_), y(random_)});
            ++taps_;
            for (int f = 0; f < 1 + static_cast<int>(random_() % 8); ++f)
                if (!step()) return false;
        }
        return true;
    }

    int playableLevel(int shop) {
        int level = 1;
        while (level < 50 && LevelsSet::isLevelPlayable(shop, level + 1)) ++level;
        return 1 + static_cast<int>(random_() % static_cast<unsigned>(level));
    }

    static eng::SceneObject* findNamed(eng::SceneObject* o, const std::string& name) {
        if (!o || !o->activeSelf()) return nullptr;
        if (o->name() == name) return o;
        for (size_t i = 0; i < o->childCount(); ++i)
            if (eng::SceneObject* hit = findNamed(o->child(i), name)) return hit;
        return nullptr;
    }

    // The rating popup after every fifth level takes no back key; the player closes it by its button
    // (once no sponsored card covers it). True when it is not, or no longer, there.
    bool closeRatingPopup() {
        eng::SceneObject* close = findNamed(engine().find("Canvas/RateUs"), "btnClose");
        if (!close) return true;
        driver_.tap(*close);
        driver_.step();
        return !findNamed(engine().find("Canvas/RateUs"), "btnClose");
    }

    bool shown(const std::string& path) {
        eng::SceneObject* o = engine().find(path);
        return o && o->activeInHierarchy();
    }

    // A level of any shop played by the player bot, at a skill drawn for it, then its end screen
    // answered as a player would.
    bool playLevel(int n) {
        const int shop = 1 + static_cast<int>(random_() % 4);
        eng::PreferenceStore::instance().setInt("currentRestaurant", shop);
        LevelsSet::SetCurrentRestaurantLevel(playableLevel(shop));
        const std::string scene = "Restaurant" + std::to_string(shop);
        if (!enterScene(scene)) return fault(scene + " did not open for level " + std::to_string(n)) == 0;
        const BotSkill skills[] = {BotSkill::competent(), BotSkill::competent(), BotSkill::slow(),
                                   BotSkill::idler()};
        PlayerBot bot(driver_, skills[random_() % 4], random_());
        if (!bot.playLevel(1200)) return fault("the level did not end: " + bot.error()) == 0;
        if (!runFor(2.5)) return false;
        if (shown("Canvas/GameWin")) {
            ++won_;
            // A sponsored card may cover the screen for a few seconds; the player waits it out.
            const double until = engine().timeState().realTime + kStuckSeconds;
            while (!closeRatingPopup() || !driver_.tap("Canvas/GameWin/Card/btnNext")) {
                if (engine().timeState().realTime > until)
                    return fault("the win screen's next cannot be tapped") == 0;
                if (!runFor(0.5)) return false;
            }
        } else if (shown("Canvas/CustomerBuyTime")) {
            ++lost_;
            driver_.tap("Canvas/CustomerBuyTime/Card/btnClose");
            if (!runFor(1)) return false;
            if (shown("Canvas/GameLose")) driver_.tap("Canvas/GameLose/Card/btnMap");
        } else if (shown("Canvas/GameLose")) {
            ++lost_;
            driver_.tap("Canvas/GameLose/Card/btnMap");
        }
        if (!runFor(6)) return false;
        return engine().scenes().activeSceneName() == "Map" || enterScene("Map") ||
               fault("no way back to the map") == 0;
    }

    // Back presses close what the map opened (flagged popups, rewards, notices).
    void closePopups() {
        for (int i = 0; i < 8; ++i) {
            if (!eng::BackButton::press(engine())) break;
            driver_.stepFrames(2);
        }
    }

    bool checkAfterLevel(int n) {
        const std::string level = "after level " + std::to_string(n) + ": ";
        if (GlobalFunctions::GetCoins() < 0 || GlobalFunctions::GetGems() < 0 ||
            GlobalFunctions::GetGameXP() < 0)
            return fault(level + "a negative balance") == 0;
        if (engine().scenes().activeSceneName() != "Map" && !enterScene("Map"))
            return fault(level + "the map cannot be reached") == 0;
        driver_.stepFrames(3);
        closePopups();
        for (const char* tag : {Tags::Player, Tags::Coins, Tags::CookedItem})
            if (!engine().findAllWithTag(tag).empty())
                return fault(level + "objects tagged " + tag + " outlived the level") == 0;
        const int survivors = countObjects(engine().persistentScene());
        if (survivors != survivors_)
            return fault(level + std::to_string(survivors) + " surviving objects, " +
                         std::to_string(survivors_) + " at the start") == 0;
        const int map = countObjects(engine().activeScene());
        if (map != mapObjects_)
            return fault(level + "the map holds " + std::to_string(map) + " objects, " +
                         std::to_string(mapObjects_) + " at the start") == 0;
        return true;
    }

    Options options_;
    std::mt19937 random_;
    eng::HeadlessDriver driver_;
    int mapObjects_ = 0, survivors_ = 0;
    int won_ = 0, lost_ = 0, taps_ = 0, sceneChanges_ = 0;
    double stuckSince_ = 0, loadingSince_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--levels")
            options.levels = std::atoi(argv[i + 1]);
        else if (flag == "--seed")
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--taps")
            options.tapSeconds = std::atof(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: %s [--levels N] [--seed S] [--taps SECONDS]\n", argv[0]);
            return 64;
        }
    }
    eng::log::setEcho(false);
    if (ContentLoader::loadAndInstall(defaultContentDir(), &kitchenInventories()).hasErrors()) {
        std::fprintf(stderr, "soak: the content has errors\n");
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("glimmora-soak-" + std::to_string(getpid()));
    fs::create_directories(folder);
    eng::PreferenceStore::install(
        eng::SqlitePreferenceStore::open((folder / "prefs.sqlite").string(), StoredProgress::measure));
    TutorialPlayer::skipAllLessons();  // the bot and the random taps play past the lessons' panels
    int status;
    {
        Soak soak(options);
        registerContent(soak.engineForSetUp());
        status = soak.run();
    }
    eng::PreferenceStore::install(nullptr);
    std::error_code ec;
    fs::remove_all(folder, ec);
    return status;
}
