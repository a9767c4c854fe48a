// Volumes and music: the settings sliders, the map and level music and the in-level music holder.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/ui/Slider.h"
#include "game/audio/SoundGame.h"
#include "game/audio/SoundMap.h"

namespace {

// Builds small scenes in code and reads volumes from the voices of a silent audio system.
// buildSettings and buildHolder leave stepping to the test, which can still fill the store first;
// buildMusicPlayer steps once itself, and that step also runs settings built before it.
class SoundMusicTest : public SoundFixture {
  protected:
    SettingSoundMusic* buildSettings() {
        eng::BuildBatch batch;
        eng::SceneObject* popup = engine().create("SettingsPopup");
        auto* settings = popup->addComponent<SettingSoundMusic>();
        settings->sliderSound = popup->createChild("SoundSlider")->addComponent<eng::Slider>();
        settings->sliderMusic = popup->createChild("MusicSlider")->addComponent<eng::Slider>();
        return settings;
    }
    template <class Player>
    Player* buildMusicPlayer(const char* name) {
        Player* p = engine().create(name)->template addComponent<Player>();
        driver->step();
        return p;
    }
    BackgroundMusic* buildHolder(int extraSources = 0) {
        eng::BuildBatch batch;
        eng::SceneObject* o = engine().create("BackgroundMusic");
        auto* holder = o->addComponent<BackgroundMusic>();
        for (int i = 0; i < extraSources; ++i)
            holder->audios.push_back(o->createChild("Extra")->addComponent<eng::AudioSource>());
        return holder;
    }
    // Looks up the voice by the id the source holds now. The tests dereference the result without
    // a null check, so the source must have been played first.
    const eng::SilentAudioSystem::VoiceState* voiceOf(eng::AudioSource* source) {
        return audio->voice(source->voice());
    }
};

TEST_F(SoundMusicTest, SlidersShowTheStoredVolumesAndOpeningStoresNothing) {
    prefs().setFloat("VolumeSound", 0.4f);
    prefs().setFloat("VolumeMusic", 0.9f);
    SettingSoundMusic* settings = buildSettings();
    driver->step();
    EXPECT_FLOAT_EQ(settings->sliderSound->value(), 0.4f);
    EXPECT_FLOAT_EQ(settings->sliderMusic->value(), 0.9f);
    // The stored 0.4 shows on the slider while the static stays at 1.0. If showing a value ran the
    // change handler, 0.4 would turn up here.
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, 1.0f) << "showing a value is not moving the slider";
}

TEST_F(SoundMusicTest, TheEffectSliderStoresItsValueAndTheNextEffectUsesIt) {
    SoundManager* effects = buildEffectPlayer();
    SettingSoundMusic* settings = buildSettings();
    prefs().setFloat("VolumeSound", 1);
    driver->step();
    effects->Sound_cash();
    // The id lets the test look up this voice's current volume after the slider has moved. The
    // stored volume is 1, so this effect must stay at 1.0 while the next one starts at 0.3.
    eng::VoiceId playing = audio->plays().back().voice;

    settings->sliderSound->setValue(0.3f);
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, 0.3f);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeSound"), 0.3f);
    EXPECT_FLOAT_EQ(audio->voice(playing)->volume, 1.0f) << "the effect already playing keeps its volume";
    effects->SoundButtonClick();
    EXPECT_FLOAT_EQ(audio->plays().back().volume, 0.3f);
}

TEST_F(SoundMusicTest, TheMusicSliderChangesTheMapMusicAtOnce) {
    prefs().setFloat("VolumeMusic", 1);
    SettingSoundMusic* settings = buildSettings();
    auto* map = buildMusicPlayer<SoundMap>("SoundMap");
    ASSERT_TRUE(map->MapMusic->isPlaying());

    // The checks follow with no step in between, so the slider must reach the playing voice inside
    // setValue, not in a later frame.
    settings->sliderMusic->setValue(0.2f);
    EXPECT_FLOAT_EQ(voiceOf(map->MapMusic.get())->volume, 0.2f);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeMusic"), 0.2f);
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, 0.2f);
}

// The first level player starts at 1 and must keep it when the slider moves to 0.45; the one built
// afterwards starts at 0.45. The map player differs: it follows the slider at once.
TEST_F(SoundMusicTest, LevelMusicTakesTheNewValueWhenTheNextLevelStarts) {
    prefs().setFloat("VolumeMusic", 1);
    auto* level = buildMusicPlayer<SoundGame>("SoundGame");
    SettingSoundMusic* settings = buildSettings();
    driver->step();
    settings->sliderMusic->setValue(0.45f);
    EXPECT_FLOAT_EQ(voiceOf(level->MapMusic.get())->volume, 1.0f) << "this level's music is not the map's";

    auto* next = buildMusicPlayer<SoundGame>("SoundGameNextLevel");
    EXPECT_FLOAT_EQ(voiceOf(next->MapMusic.get())->volume, 0.45f);
    EXPECT_EQ(SoundGame::instance.get(), next);
}

struct MusicCase {
    const char* player;
    const char* clip;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << c.player;
}

class MusicPlayers : public SoundMusicTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicPlayers, PlayTheirTuneLoopedAtTheStoredMusicVolume) {
    const MusicCase c = GetParam();
    prefs().setFloat("VolumeMusic", 0.65f);
    // A component type cannot be carried in a parameter value, so the string chooses the template
    // argument. Any name other than SoundMap builds a SoundGame.
    if (std::string(c.player) == "SoundMap") {
        SoundMap* player = buildMusicPlayer<SoundMap>("Music");
        EXPECT_EQ(SoundMap::instance.get(), player);
    } else {
        SoundGame* player = buildMusicPlayer<SoundGame>("Music");
        EXPECT_EQ(SoundGame::instance.get(), player);
    }
    // Fatal because back() on an empty list is undefined behaviour. Asking for exactly one play
    // also catches a player that starts its tune twice.
    ASSERT_EQ(audio->plays().size(), 1u);
    const auto& p = audio->plays().back();
    EXPECT_EQ(p.clip, c.clip);
    EXPECT_TRUE(p.loop);
    EXPECT_FLOAT_EQ(audio->voice(p.voice)->volume, 0.65f);
    driver->runFor(10);
    EXPECT_EQ(audio->playingClips(), std::vector<std::string>{c.clip}) << "the tune loops";
}

INSTANTIATE_TEST_SUITE_P(Both, MusicPlayers,
                         ::testing::Values(MusicCase{"SoundMap", "Sound/menu_music"},
                                           MusicCase{"SoundGame", "Sound/gameplay_music_1"}));

TEST_F(SoundMusicTest, LevelMusicPlaysOnBehindThePauseScreen) {
    auto* level = buildMusicPlayer<SoundGame>("SoundGame");
    level->MapMusic->pause();
    driver->step();
    EXPECT_FALSE(level->MapMusic->isPlaying()) << "while playing the level, a pause is left alone";

    // The state is written directly, with no pause popup in the scene. The step before left the
    // paused source alone; from here a step must set it playing again, and the second pause shows
    // that this is repeated, not done once on entry.
    GameSetting::_gameState = GameState::isPause;
    driver->step();
    EXPECT_TRUE(level->MapMusic->isPlaying());
    level->MapMusic->pause();
    driver->step();
    EXPECT_TRUE(level->MapMusic->isPlaying()) << "every frame of the pause";
}

TEST_F(SoundMusicTest, HolderStartsPausedUnlessSwitchedOnAndPlaysAtTheMusicVolume) {
    SettingSoundMusic::volumMusic = 0.55f;
    BackgroundMusic* off = buildHolder();
    driver->step();
    EXPECT_EQ(BackgroundMusic::Instance(), off);
    EXPECT_FALSE(off->audioSource->isPlaying());
    EXPECT_TRUE(off->audioSource->isPaused());
    eng::destroy(off->objectPtr());

    // The choice is kept as a float. The first half of the test stores nothing under this key, and
    // the holder is expected to take that as off.
    prefs().setFloat("enabledSound", 1);
    BackgroundMusic* on = buildHolder();
    driver->step();
    ASSERT_TRUE(on->audioSource->isPlaying());
    EXPECT_EQ(audio->plays().back().clip, "Sound/gameplay_music_1");
    EXPECT_FLOAT_EQ(voiceOf(on->audioSource.get())->volume, 0.55f);
}

TEST_F(SoundMusicTest, MusicButtonSwitchesTheHolderAndKeepsTheChoice) {
    prefs().setFloat("enabledSound", 1);
    BackgroundMusic* holder = buildHolder();
    driver->step();
    holder->ClickSound();
    EXPECT_FALSE(holder->audioSource->isPlaying());
    // Off is exactly 0 in both the store and the static, while on is only checked as greater than
    // 0, so the test does not fix the value written for on.
    EXPECT_EQ(prefs().getFloat("enabledSound"), 0);
    EXPECT_EQ(BackgroundMusic::isEnabledSound, 0);
    holder->ClickSound();
    EXPECT_TRUE(holder->audioSource->isPlaying());
    EXPECT_GT(prefs().getFloat("enabledSound"), 0);
    EXPECT_EQ(audio->plays().size(), 1u) << "switching on carries on, it does not start over";
}

TEST_F(SoundMusicTest, PauseScreenPausesTheHolderAndPlayMusicResumesIt) {
    prefs().setFloat("enabledSound", 1);
    BackgroundMusic* holder = buildHolder();
    driver->step();
    holder->PauseMusic();
    EXPECT_FALSE(holder->audioSource->isPlaying());
    holder->PlayMusic();
    EXPECT_TRUE(holder->audioSource->isPlaying());
}

TEST_F(SoundMusicTest, SlidersSteerTheHoldersSources) {
    prefs().setFloat("enabledSound", 1);
    BackgroundMusic* holder = buildHolder(2);
    for (auto& extra : holder->audios) {
        extra->setClip(standInClip("Sound/extra", 5));
        extra->play();
    }
    SettingSoundMusic* settings = buildSettings();
    driver->step();

    settings->sliderSound->setValue(0.15f);
    for (auto& extra : holder->audios) EXPECT_FLOAT_EQ(voiceOf(extra.get())->volume, 0.15f);
    EXPECT_FLOAT_EQ(voiceOf(holder->audioSource.get())->volume, 1.0f) << "the tune follows the music slider";

    // The order matters: the extras already stand at 0.15 and must still do so after the music
    // slider goes to 0.7, which shows that neither slider touches the other's sources.
    settings->sliderMusic->setValue(0.7f);
    EXPECT_FLOAT_EQ(voiceOf(holder->audioSource.get())->volume, 0.7f);
    for (auto& extra : holder->audios) EXPECT_FLOAT_EQ(voiceOf(extra.get())->volume, 0.15f);
}

// No SoundMap, SoundGame or BackgroundMusic is built here, so the slider handlers have no player
// to adjust. They must get past that and still store 0.5 under both keys.
TEST_F(SoundMusicTest, SlidersWorkWithNoMusicPlayerLoaded) {
    SettingSoundMusic* settings = buildSettings();
    driver->step();
    settings->sliderMusic->setValue(0.5f);
    settings->sliderSound->setValue(0.5f);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeMusic"), 0.5f);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeSound"), 0.5f);
}

}  // namespace
