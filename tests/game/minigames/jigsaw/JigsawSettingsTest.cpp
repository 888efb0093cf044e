/*
 * Checks the jigsaw's settings against the preferences, the mixer and the picture file that the
 * game works with. Most tests prepare a preference or a file first, call open(), and then read the
 * outcome from Settings::Instance(), the stored keys or the sounds played. That order matters,
 * because what the jigsaw does at its start is the thing under test. The music and sound buttons
 * exist only in a running game, so tests that press them call play(0) as well.
 */
#include "tests/game/minigames/jigsaw/JigsawHomeFixture.hpp"

#include "engine/ui/Button.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <filesystem>
#include <fstream>
#include <vector>

namespace paw::test {
namespace {

float musicVolume() {
    return lerpingGlobal::Instance()->audioManipulatorS->audioSourceMusic->volume();
}

struct MutedMusic : JigsawHome {
    // Stored before the home comes up, so the game itself already starts muted; the test asserts
    // volume 0 before it opens the jigsaw.
    void beforeHome() override {
        game.preferences().setFloat(keys::music, static_cast<float>(volumeSettingsDo::switchOff));
    }
};

TEST_F(MutedMusic, StaysMutedThroughTheJigsawsStartAndItsMusicButton) {
    ASSERT_EQ(musicVolume(), 0);
    open();
    game.advance(0.5);
    EXPECT_EQ(musicVolume(), 0) << "the jigsaw's start keeps the player's choice";
    // The music button belongs to the game's pause menu.
    play(0);
    game.advance(1);
    EXPECT_EQ(musicVolume(), 0) << "the game's start keeps the player's choice";
    ASSERT_NE(world().find("MusicBtn"), nullptr);
    auto* music = world().find("MusicBtn")->getComponent<engine::Button>();
    // Two presses go there and back: the first raises the volume and stores switchOn, the second
    // brings it to 0 and stores switchOff.
    music->onClick().invoke();
    EXPECT_GT(musicVolume(), 0);
    EXPECT_EQ(game.preferences().getFloat(keys::music), static_cast<float>(volumeSettingsDo::switchOn));
    music->onClick().invoke();
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(game.preferences().getFloat(keys::music), static_cast<float>(volumeSettingsDo::switchOff))
        << "still the game's switch, a float";
}

TEST_F(JigsawHome, MissingSwitchesAreWrittenOnAndTheSoundStaysTheJigsawsOwn) {
    game.preferences().deleteKey("sound");
    game.preferences().deleteKey(keys::music);
    open();
    // Sound is kept as an int and music as a float. The fallbacks -1 and 0 differ from the
    // expected 1, so a key that was not written fails the check.
    EXPECT_EQ(game.preferences().getInt("sound", -1), 1);
    EXPECT_EQ(game.preferences().getFloat(keys::music, 0), 1.0f);
    Settings& settings = *Settings::Instance();
    EXPECT_TRUE(settings.GetMusic());
    // SetSound() takes no value but flips the stored one: 1 becomes 0, and the next call makes it
    // 1 again.
    settings.SetSound();
    EXPECT_EQ(game.preferences().getInt("sound"), 0);
    settings.SetSound();
    EXPECT_EQ(game.preferences().getInt("sound"), 1);
}

// The volume of each button sound the jigsaw's buttons played since `from` plays of the mixer.
std::vector<float> clicksSince(const platform::AudioMixer& mixer, size_t from) {
    std::vector<float> volumes;
    const std::vector<platform::AudioPlay> plays = mixer.history();
    // `from` is the length of the history before the press, so earlier plays are left out; other
    // clips are skipped by name.
    for (size_t i = from; i < plays.size(); ++i)
        if (plays[i].clip == "click") volumes.push_back(plays[i].volume);
    return volumes;
}

TEST_F(JigsawHome, TheButtonsSoundUnlessTheSoundSwitchIsOff) {
    open();
    // The switches belong to the game's pause menu.
    play(0);
    game.advance(1);
    const platform::AudioMixer& mixer = game.device().audio->mixer();
    auto press = [this, &mixer](const char* button) {
        const size_t before = mixer.history().size();
        engine::GameObject* shown = world().find(button);
        if (!shown) {
            // ASSERT macros return void and cannot stand in a lambda that returns a list. The
            // empty list returned here fails the caller's comparison too.
            ADD_FAILURE() << button << " is not shown";
            return std::vector<float>{};
        }
        shown->getComponent<engine::Button>()->onClick().invoke();
        return clicksSince(mixer, before);
    };
    // A silenced click is still one play, at volume 0, so the list is {0} and not empty. SoundBtn
    // flips the switch before its own click sounds: switching off is heard at 0, switching on at
    // 1.
    EXPECT_EQ(press("MusicBtn"), std::vector<float>{1});
    EXPECT_EQ(press("SoundBtn"), std::vector<float>{0}) << "switched off by this press";
    EXPECT_EQ(press("MusicBtn"), std::vector<float>{0});
    EXPECT_EQ(press("SoundBtn"), std::vector<float>{1}) << "switched on again";
}

// A step from a difficulty with that many pictures: what it answers and leaves chosen.
struct NextLevelCase {
    int complexity;
    int pictures;
    bool answer;
    // -1 here and in levelAfter when no difficulty is left.
    int complexityAfter;
    int levelAfter;
};

TEST_F(JigsawHome, NextLevelMarksTheDifficultyDoneAndMovesOnToTheNextPictureOrDifficulty) {
    open();
    Settings& settings = *Settings::Instance();
    // A copy, because assign() below replaces the list that it comes from.
    const PuzzleSprite picture = settings.SpriteLevels.at(0);
    // No case expects a step to store 9, so finding it afterwards shows that Level was left alone.
    constexpr int kUnset = 9;
    // With one picture, difficulty 0 moves on to 1 and 1 to 2, with Level untouched; after 2
    // nothing follows, so the answer is false and both values become -1. With two pictures
    // difficulty 1 stays and Level becomes 1.
    for (const NextLevelCase& c : {NextLevelCase{0, 1, true, 1, kUnset}, NextLevelCase{1, 1, true, 2, kUnset},
                                   NextLevelCase{2, 1, false, -1, -1}, NextLevelCase{1, 2, true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.complexity << ", " << c.pictures << " pictures");
        settings.SpriteLevels.assign(static_cast<size_t>(c.pictures), picture);
        settings.SetComplexity(c.complexity);
        settings.SetLevel(kUnset);
        // Removed first, so that a score found below must come from this NextLevel().
        game.preferences().deleteKey(Settings::scoreKey(c.complexity, 0));
        EXPECT_EQ(settings.NextLevel(), c.answer);
        EXPECT_TRUE(settings.LoadScore(c.complexity, 0)) << "picture 0 of the difficulty is done";
        EXPECT_EQ(settings.GetComplexity(), c.complexityAfter);
        EXPECT_EQ(game.preferences().getInt("Level"), c.levelAfter);
    }
}

TEST_F(JigsawHome, TheLoadingFirstStartAndRateChecksGiveTheirFixedAnswersWhateverIsStored) {
    open();
    Settings& settings = *Settings::Instance();
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        for (const char* key : {"IsLoading", "FirstStart", "rate"})
            game.preferences().setInt(key, stored);
        EXPECT_TRUE(settings.GetLoading());
        EXPECT_TRUE(settings.HasFirstStart());
        EXPECT_FALSE(settings.HasRateQ());
    }
    // A missing key gives the same answer as 0 or 1 did, yet SetFirstStart() still writes the key.
    game.preferences().deleteKey("FirstStart");
    EXPECT_TRUE(settings.HasFirstStart());
    settings.SetFirstStart();
    EXPECT_EQ(game.preferences().getInt("FirstStart"), 1);
}

// The downloaded picture is outside input: only a decodable one of at least 598 on a side and
// within the cap replaces the built-in one.
struct DownloadedPicture : JigsawHome {
    std::filesystem::path file() { return CloudGet::pathForDocumentsFilePuzzleJpg("pot"); }
    void write(const platform::Screenshot& picture) {
        // JPEG by its name's suffix is what the download stores; the loader reads either by content.
        ASSERT_TRUE(picture.savePng(file()));
    }
    // A reference into the live list; a test that loads again afterwards has to copy the sprite
    // first.
    const PuzzleSprite& entryZero() { return Settings::Instance()->SpriteLevels.at(0); }
};

TEST_F(DownloadedPicture, TheDaysJpegBecomesEntryZero) {
    const auto jpeg = std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "app" / "pictures" /
                      "daily-picture.jpg";
    // Without overwrite_existing, copy_file reports an error when a file is already there.
    std::filesystem::copy_file(jpeg, file(), std::filesystem::copy_options::overwrite_existing);
    open();
    const PuzzleSprite& sprite = entryZero();
    EXPECT_EQ(sprite.width(), 598);
    EXPECT_EQ(sprite.height(), 598);
    EXPECT_EQ(sprite.pivot, (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(sprite.pixelsPerUnit, 75);
}

TEST_F(DownloadedPicture, ALargerPictureGivesItsLowerLeftSquare) {
    // testPicture writes the column into red and the row into green. Of 610 rows the lowest 598
    // are kept, so the first kept row is 610 - 598 = 12 and its green must read 12.
    write(testPicture(640, 610));
    open();
    const PuzzleSprite& sprite = entryZero();
    EXPECT_EQ(sprite.width(), 598);
    EXPECT_EQ(sprite.height(), 598);
    // The square from the lower left corner: its top row is row 12 of the file.
    EXPECT_EQ(sprite.pixel(0, 0), (std::array<std::uint8_t, 4>{0, 12, 7, 255}));
}

TEST_F(DownloadedPicture, ADamagedSmallOrHugeFileKeepsTheBuiltInPicture) {
    open();
    const PuzzleSprite builtIn = entryZero();
    // Each case writes its file while the overlay is off, then turns it on for one frame. Every
    // round ends with it off again, so the next one starts alike.
    overlay().setActive(false);
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases{
        {"damaged", [&] { std::ofstream(file(), std::ios::binary) << "\xff\xd8 not a picture"; }},
        {"300 x 300", [&] { write(testPicture(300, 300)); }},
        {"over the cap",
         [&] {
             // The width is one over the cap while the height of 600 passes the minimum of 598, so
             // only the cap can turn this picture away.
             write(platform::Screenshot::filled(Settings::pictureCap + 1, 600, {1, 2, 3, 255}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        overlay().setActive(true);
        game.frame();
        EXPECT_EQ(entryZero().width(), builtIn.width());
        // The same texture rules out a new picture that merely has the same width.
        EXPECT_EQ(entryZero().texture, builtIn.texture);
        overlay().setActive(false);
    }
}

} // namespace
} // namespace paw::test
