// The effect player: finding or making the one shared player, the effects and their volume, the
// delayed recycle bin and sounds on other objects.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/core/Behaviour.h"

namespace {

class SoundManagerTest : public SoundFixture {};

// One effect in two forms, as a method and as the name playByName() takes, with the clip that both
// must play.
struct EffectCase {
    void (SoundManager::*operation)();
    const char* name;
    const char* clip;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture is already a test class, so only the parameter interface is added to it.
class EffectOperations : public SoundManagerTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectOperations, PlaysItsClipOnceNotLoopedAtTheEffectVolume) {
    const EffectCase c = GetParam();
    SoundManager* m = buildEffectPlayer();
    // No frame is run in this test: the player's first frame reads the stored volumes and would
    // replace this value.
    SettingSoundMusic::volumSound = 0.35f;
    (m->*c.operation)();
    ASSERT_EQ(audio->plays().size(), 1u) << c.name;
    const auto& p = audio->plays().back();
    EXPECT_EQ(p.clip, c.clip) << c.name;
    EXPECT_FALSE(p.loop);
    EXPECT_FLOAT_EQ(p.volume, 0.35f);

    // The same effect by its name, as the service object asks for it.
    audio->clearRecords();
    // The records were cleared just before, so lastClip() cannot be answered by the direct call
    // above.
    EXPECT_TRUE(m->playByName(c.name));
    EXPECT_EQ(lastClip(), c.clip);
}

// The clip does not always follow from the method's name: Sound_TapFood plays sound_materialOther,
// while sound_tap_food belongs to SoundFoodClick. SoundRecycleBin is not listed because it sounds
// after a delay, and the shared test expects a play at once. The names also become test names, so
// they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AllEffects, EffectOperations,
    ::testing::Values(EffectCase{&SoundManager::SoundButtonClick, "SoundButtonClick", "sound_button_click"},
                      EffectCase{&SoundManager::SoundFoodClick, "SoundFoodClick", "sound_tap_food"},
                      EffectCase{&SoundManager::Sound_TapFood, "Sound_TapFood", "sound_materialOther"},
                      EffectCase{&SoundManager::Sound_cash, "Sound_cash", "sound_cash"},
                      EffectCase{&SoundManager::Sound_CollectGem, "Sound_CollectGem", "soundCollectGem"},
                      EffectCase{&SoundManager::Sound_Register, "Sound_Register", "sound_register"},
                      EffectCase{&SoundManager::Sound_dinkDone, "Sound_dinkDone", "sound_doneDrink"},
                      EffectCase{&SoundManager::Sound_Cheese, "Sound_Cheese", "sound_cheese"},
                      EffectCase{&SoundManager::Sound_Meat, "Sound_Meat", "sound_meat"},
                      EffectCase{&SoundManager::Sound_Salad, "Sound_Salad", "sound_salad"},
                      EffectCase{&SoundManager::Sound_Tomato, "Sound_Tomato", "sound_tomato"},
                      EffectCase{&SoundManager::Sound_BuyTime, "Sound_BuyTime", "sound_buyTime"},
                      EffectCase{&SoundManager::Sound_ClickCoin, "Sound_ClickCoin", "sound_clickCoin"},
                      EffectCase{&SoundManager::Sound_Dish, "Sound_Dish", "sound_dish"},
                      EffectCase{&SoundManager::Sound_CircleTutorial, "Sound_CircleTutorial",
                                 "sound_circleTutorial"},
                      EffectCase{&SoundManager::Sound_ButtonPlay, "Sound_ButtonPlay", "sound_button_play"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, UnknownEffectNameIsLoggedAndPlaysNothing) {
    SoundManager* m = buildEffectPlayer();
    EXPECT_FALSE(m->playByName("Sound_Trumpet"));
    EXPECT_TRUE(audio->plays().empty());
    EXPECT_TRUE(eng::log::contains("Sound_Trumpet"));
}

TEST_F(SoundManagerTest, BeforeItsFirstFrameItReadsBothStoredVolumes) {
    // Stored before the first frame, when they are read. The fixture sets both volumes to 1, so
    // 0.25 and 0.75 can only have come from the store.
    prefs().setFloat("VolumeSound", 0.25f);
    prefs().setFloat("VolumeMusic", 0.75f);
    buildEffectPlayer();
    driver->step();
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, 0.25f);
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, 0.75f);
}

TEST_F(SoundManagerTest, AbsentVolumesReadAsZero) {
    buildEffectPlayer();
    driver->step();
    // The fixture left both at 1, so the zeros show that absent values are really written and not
    // skipped.
    EXPECT_EQ(SettingSoundMusic::volumSound, 0);
    EXPECT_EQ(SettingSoundMusic::volumMusic, 0);
}

TEST_F(SoundManagerTest, AtVolumeZeroEffectsStillStartAndTheNextOneTakesANewVolume) {
    SoundManager* m = buildEffectPlayer();
    SettingSoundMusic::volumSound = 0;
    m->Sound_cash();
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].volume, 0);
    // The voice is kept so that the first effect can be looked up again after the volume has
    // changed.
    eng::VoiceId first = audio->plays()[0].voice;

    SettingSoundMusic::volumSound = 0.8f;
    EXPECT_EQ(audio->voice(first)->volume, 0) << "a playing effect keeps the volume it started with";
    m->SoundButtonClick();
    EXPECT_FLOAT_EQ(audio->plays().back().volume, 0.8f);
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameOnlyTheSecondIsHeard) {
    SoundManager* m = buildEffectPlayer();
    m->Sound_cash();
    m->Sound_CollectGem();
    // Both effects go through the player's one source, and the second start replaces the first.
    // The list of playing clips is checked because the play records would hold both.
    EXPECT_EQ(audio->playingClips(), std::vector<std::string>{"soundCollectGem"});
}

// Asks for the recycle bin and can be destroyed before it sounds.
class Requester : public eng::Behaviour {
  public:
    // Goes through the shared player, so the delay belongs to the player and not to this object.
    void ask() { SoundManager::instance()->SoundRecycleBin(); }
};

TEST_F(SoundManagerTest, RecycleBinSoundsEightTenthsOfASecondAfterTheRequest) {
    buildEffectPlayer();
    driver->step();
    auto* requester = engine().create("Pan")->addComponent<Requester>();
    double askedAt = eng::Time::time();
    requester->ask();
    // With the 0.05 below this brackets the delay: silent at 0.78 seconds, heard by 0.83.
    driver->runFor(0.78);
    EXPECT_TRUE(audio->playsOf("sound_RecycleBin").empty()) << "not before its time";
    driver->runFor(0.05);
    auto plays = audio->playsOf("sound_RecycleBin");
    ASSERT_EQ(plays.size(), 1u);
    // The sound starts on a frame, so it may come up to one frame late; the tiny extra covers
    // rounding.
    EXPECT_NEAR(plays[0].gameTime - askedAt, 0.8, driver->frameSeconds() + 1e-9);
    EXPECT_FALSE(plays[0].loop);
}

TEST_F(SoundManagerTest, RecycleBinStillSoundsWhenTheRequesterIsGone) {
    buildEffectPlayer();
    auto* requester = engine().create("Plate")->addComponent<Requester>();
    requester->ask();
    // Destroyed before any frame has run, so a delay kept on the requester would be lost with it.
    eng::destroy(requester->objectPtr());
    driver->runFor(1.0);
    EXPECT_EQ(audio->playsOf("sound_RecycleBin").size(), 1u);
}

TEST_F(SoundManagerTest, RecycleBinWaitsWhileGameTimeIsFrozen) {
    SoundManager* m = buildEffectPlayer();
    m->SoundRecycleBin();
    eng::Time::setTimeScale(0);
    driver->runFor(3);
    EXPECT_TRUE(audio->playsOf("sound_RecycleBin").empty());
    eng::Time::setTimeScale(1);
    // None of the delay passed during the three frozen seconds, so the full 0.8 is still to run.
    driver->runFor(0.85);
    EXPECT_EQ(audio->playsOf("sound_RecycleBin").size(), 1u);
}

TEST_F(SoundManagerTest, RecycleBinPlaysAtTheVolumeOfItsMomentNotOfTheRequest) {
    SoundManager* m = buildEffectPlayer();
    driver->step();  // past its start, which reads the stored volumes
    SettingSoundMusic::volumSound = 1;
    m->SoundRecycleBin();
    SettingSoundMusic::volumSound = 0.2f;
    driver->runFor(1);
    EXPECT_FLOAT_EQ(audio->playsOf("sound_RecycleBin").at(0).volume, 0.2f);
}

TEST_F(SoundManagerTest, InstanceFindsTheLoadedPlayerAndKeepsItAcrossScenes) {
    engine().scenes().registerScene("Next", [](eng::Scene&) {});
    // A player left registered would make the one built next a second player, and a second player
    // destroys itself.
    SoundManager::_instance.reset();
    SoundManager* m = buildEffectPlayer();
    SoundManager::_instance.reset();  // as if it had not registered itself
    EXPECT_EQ(SoundManager::instance(), m);
    // The player was created in the scene now being replaced, so it survives only if it has been
    // kept out of the change.
    driver->loadScene("Next");
    EXPECT_EQ(SoundManager::instance(), m);
    EXPECT_TRUE(m->alive());
}

TEST_F(SoundManagerTest, InstanceMakesOneFromTheTemplateWhenNoneIsLoaded) {
    int built = 0;
    engine().templates().add("Game/SoundManager", [&](eng::SceneObject& root) {
        ++built;
        // The source is left unset on purpose, to show that the player finds one for itself when
        // it first plays.
        auto* m = root.addComponent<SoundManager>();
        m->sound_button_click = standInClip("from_template");
    });
    SoundManager* m = SoundManager::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(SoundManager::instance(), m);
    EXPECT_EQ(built, 1);
    m->SoundButtonClick();
    EXPECT_EQ(lastClip(), "from_template") << "a player without a wired source gets one of its own";
    EXPECT_EQ(m->object().scene(), &engine().persistentScene());
}

TEST_F(SoundManagerTest, WithoutTheTemplateABarePlayerStandsInSilently) {
    // No template is registered in this test, so the player made has no clips, and a request plays
    // nothing instead of failing.
    SoundManager* m = SoundManager::instance();
    ASSERT_NE(m, nullptr);
    m->SoundButtonClick();
    EXPECT_TRUE(audio->plays().empty());
}

TEST_F(SoundManagerTest, ASecondPlayerFromANewSceneDestroysItselfAndTheFirstPlays) {
    SoundManager* first = buildEffectPlayer("First");
    first->Sound_cash();
    eng::VoiceId playing = audio->plays().back().voice;
    SoundManager* second = buildEffectPlayer("Second");
    // The second player is already gone when buildEffectPlayer() returns, without a frame being
    // run. Its arrival must not cut off the sound the first one is playing.
    EXPECT_FALSE(second->alive());
    EXPECT_EQ(SoundManager::instance(), first);
    EXPECT_TRUE(audio->isPlaying(playing));
}

TEST_F(SoundManagerTest, PlaySoundUsesTheObjectsOwnSourceOrAddsOne) {
    eng::SceneObject* pan = engine().create("Pan");
    SettingSoundMusic::volumSound = 0.6f;
    SoundManager::PlaySound(pan, "Sound/garbage-throw");
    auto* added = pan->getComponent<eng::AudioSource>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(lastClip(), "Sound/garbage-throw");
    EXPECT_FALSE(audio->plays().back().loop);
    EXPECT_FLOAT_EQ(audio->plays().back().volume, 0.6f);

    SoundManager::PlayLoopSound(pan, "Sound/garbage-throw");
    // The loop reuses the source added by the first call, so the count stays at one and only the
    // loop setting differs.
    EXPECT_EQ(pan->getComponents<eng::AudioSource>().size(), 1u);
    EXPECT_TRUE(audio->plays().back().loop);
    SoundManager::PlaySound(nullptr, "Sound/garbage-throw");  // a missing object is skipped
}

TEST_F(SoundManagerTest, ABurnSoundsOnTheStationAtOnceAndTheBinLater) {
    buildEffectPlayer();
    eng::SceneObject* station = engine().create("Pan");
    SoundManager::PlaySound(station, "Sound/garbage-throw");
    SoundManager::instance()->SoundRecycleBin();
    // No frame has run yet, so the burn is heard alone. It has its own source on the station,
    // apart from the player's.
    EXPECT_EQ(audio->playingClips(), std::vector<std::string>{"Sound/garbage-throw"});
    driver->runFor(0.85);
    EXPECT_EQ(audio->playsOf("sound_RecycleBin").size(), 1u);
}

TEST_F(SoundManagerTest, TheServiceObjectsEffectsReachThePlayer) {
    buildEffectPlayer();
    // The fixture clears the hook before each test, so it has to be connected before a service
    // call can sound.
    SoundManager::connectEffectHook();
    prefs().setInt("GlobalGems", 10);
    // Exactly enough counts as enough: 10 of 10 passes and plays the gem sound, while 11 of 10
    // fails in silence.
    EXPECT_TRUE(GlobalFunctions::checkEnoughGems(10));
    EXPECT_EQ(lastClip(), "soundCollectGem");
    audio->clearRecords();
    EXPECT_FALSE(GlobalFunctions::checkEnoughGems(11));
    EXPECT_TRUE(audio->plays().empty());
}

}  // namespace
