/*
 * Drives music and sound effects through the effects service and reads the outcome from the music
 * player's state, the mixer's voices and its play history. Fades are checked by stepping game time
 * to just short of their end and then just past it. One-shots and pitched sounds are told apart by
 * how many voices remain after several calls. The last test goes through the volume component and
 * compares mixer levels in decibels.
 */
#include "tests/game/core/effects/EffectsFixture.hpp"

#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {
namespace {

struct EffectsAudio : EffectsFixture {
    audioManipulator& music() { return *fx().audioManipulatorS; }
    float musicVolume() { return music().audioSourceMusic->volume(); }
};

TEST_F(EffectsAudio, FadeToSilenceEndsOnTimeAndClearsTheClip) {
    EXPECT_EQ(fx().getCurrentMusicPlaying(), "null");
    // The last two arguments are the target volume and the fade's length in seconds. Even with a
    // length of 0 the volume is read only after a frame has run.
    fx().playMainAudio(music::happyvile, true, 1, 0);
    game.frame();
    ASSERT_EQ(musicVolume(), 1) << "a fade of no length jumps to its target";
    ASSERT_TRUE(music().isMusicPlaying());

    fx().setAudioVolumeLerping(0, 2);
    game.advance(1);
    EXPECT_NEAR(musicVolume(), 0.5f, 0.01f) << "linear in time";
    // With the second already elapsed this stops two frames short of the 2 s fade; the three
    // frames that follow end one frame past it.
    game.advance(1 - 2 * kFrame);
    EXPECT_TRUE(music().isMusicPlaying()) << "not before its time";
    game.advance(3 * kFrame);
    EXPECT_FALSE(music().isMusicPlaying()) << "within a frame of its time";
    EXPECT_EQ(fx().getCurrentMusicPlaying(), "null");
    EXPECT_FALSE(music().enabled());
}

TEST_F(EffectsAudio, FadeToAVolumeKeepsPlayingThereAndRestsThePlayer) {
    fx().playMainAudio(music::movieIntroMonoMix, true, 0.5f, 1);
    game.advance(1 + kFrame);
    EXPECT_EQ(musicVolume(), 0.5f);
    EXPECT_TRUE(music().isMusicPlaying());
    EXPECT_EQ(fx().getCurrentMusicPlaying(), music::movieIntroMonoMix);
    // The player component is off while its clip still sounds, so enabled() cannot stand in for
    // isMusicPlaying().
    EXPECT_FALSE(music().enabled());
}

TEST_F(EffectsAudio, SecondPlayMainAudioReplacesTheFirstFade) {
    fx().playMainAudio(music::happyvile, true, 0.35f, 2);
    fx().playMainAudio(music::happyvile, true, 0.65f, 1);
    game.advance(1 + kFrame);
    EXPECT_EQ(musicVolume(), 0.65f);
    // Brings the clock to just over 3 s, well past the 2 s at which the first fade would have
    // reached 0.35.
    game.advance(2);
    EXPECT_EQ(musicVolume(), 0.65f) << "the first fade does not come back";
    EXPECT_TRUE(music().isMusicPlaying());
}

TEST_F(EffectsAudio, OneShotsInOneFrameOverlap) {
    fx().playOneShotSfx(sfx::click, 0.5f);
    fx().playOneShotSfx(sfx::click, 0.5f);
    EXPECT_EQ(game.device().audio->mixer().playingVoices(), 2);
    const auto heard = plays(sfx::click);
    ASSERT_EQ(heard.size(), 2u);
    for (const auto& play : heard) {
        EXPECT_TRUE(play.oneShot);
        EXPECT_EQ(play.volume, 0.5f);
        EXPECT_EQ(play.pitch, 1) << "a one-shot resets the pitch";
    }
}

TEST_F(EffectsAudio, MissingClipPlaysNothing) {
    // Compared with a count taken here, so sounds started while the first scene loaded do not
    // matter.
    const size_t before = game.device().audio->mixer().history().size();
    fx().playOneShotSfx("noSuchClip", 1);
    fx().playPitchSfx("noSuchClip", 1, 1.2f);
    fx().playMainAudio("noSuchTrack", true, 1, 0.5f);
    // Outlasts the 0.5 s fade, so a track that started late would be caught too.
    game.advance(1);
    EXPECT_EQ(game.device().audio->mixer().history().size(), before);
    EXPECT_FALSE(music().isMusicPlaying());
    EXPECT_EQ(fx().getCurrentMusicPlaying(), "null");
}

// The clips of the star row's later stars, the bowls' bravo, the shake of the food bag and the
// shelf's step, as those components name them: each has its sound.
TEST_F(EffectsAudio, TheStarsBowlsShakesAndShelfClipsPlay) {
    for (const char* clip : {"star3", "bravoDone", "shakeEna", "shakeDve", "selectorSfx"}) {
        fx().playOneShotSfx(clip, 1);
        EXPECT_EQ(game.timesPlayed(clip), 1) << clip;
    }
    fx().playPitchSfx("star3", 1, 2.5f);
    // The count is 2 because the loop above has already played this clip once.
    EXPECT_EQ(game.timesPlayed("star3"), 2) << "the sixth star plays it pitched up";
}

TEST_F(EffectsAudio, PitchedSoundReplacesItsOwnButNotTheOneShots) {
    fx().playOneShotSfx(sfx::coinPickUp, 1);
    fx().playPitchSfx(sfx::spring, 0.7f, 1.5f);
    fx().playPitchSfx(sfx::star1, 0.7f, 1.5f);
    const auto& mixer = game.device().audio->mixer();
    // Three sounds were started: the pitched star1 took the voice of spring, and coinPickUp kept
    // its own.
    EXPECT_EQ(mixer.playingVoices(), 2) << "the one-shot and the second pitched sound";
    ASSERT_EQ(plays(sfx::star1).size(), 1u);
    EXPECT_EQ(plays(sfx::star1)[0].pitch, 1.5f);
}

TEST_F(EffectsAudio, MasterVolumeFollowsTheSavedLevel) {
    auto* volume = fx().getComponent<volumeSettingsDo>();
    ASSERT_NE(volume, nullptr);
    const auto& mixer = game.device().audio->mixer();
    game.frame();
    EXPECT_EQ(volume->getMixerLevel(&mixer), 0) << "no saved level is full volume";

    // Writes the preference only; the mixer level is set separately, which lets the two differ. At
    // -60 the check leaves the level alone, and at kSilentDb it brings back the saved -20.
    game.preferences().setFloat(keys::volume, -20);
    volume->setGeneralVolume(-60);
    volume->safetyVolumeCheckSwitchHouses();
    EXPECT_EQ(volume->getMixerLevel(&mixer), -60) << "only silence is undone";
    volume->setGeneralVolume(platform::AudioMixer::kSilentDb);
    volume->safetyVolumeCheckSwitchHouses();
    EXPECT_EQ(volume->getMixerLevel(&mixer), -20);
}

} // namespace
} // namespace paw::test
