/*
 * Follows the daily picture from the published world entry to the puzzle button of the home
 * screen. The first group prepares the store before reachHome, lets time pass and then checks the
 * version's download flag, the file and the download object, which stays on while a try is still
 * open. The second group starts with a picture on the device and checks when puzzleCheckLogic
 * shows the button and its marker. Both rely on the save file, where the flags sit under keys that
 * carry the version number.
 */
#include "tests/game/minigames/PictureStore.hpp"
#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "game/ads/gate/KidModeLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/minigames/donwloadPuzzle.hpp"
#include "game/minigames/puzzleCheckLogic.hpp"
#include "game/top/lifecycle/OnceAdayCodeRunLocal.hpp"

#include <filesystem>
#include <fstream>

namespace paw::test {
namespace {

// The version is text here but is read back from the save file as the number 1, which also ends
// the key puzzleDownload1.
constexpr const char* kVersionOne = R"({"puzzle":"1","puzzleUrl":"https://pictures.pawville.app/1"})";

// A returning player's first start of the day, the store prepared first.
struct DailyPictureArrival : StartupFixture {
    // Null until the object that runs the once-a-day code exists, so the tests assert on it before
    // they use the result.
    engine::GameObject* downloadObject() {
        auto* day = world().findObjectOfType<OnceAdayCodeRunLocal>();
        return day ? day->DownloadPuzzle_NOFF.get() : nullptr;
    }
    std::filesystem::path picture() { return game.dataDir() / "pot.jpg"; }
    bool shown(std::string_view name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
};

// The store holds the picture as Puzzle/POT.jpg, while the file on the device and the saved path
// use the lower-case name pot.
TEST_F(DailyPictureArrival, APublishedPictureIsDownloadedAndTheButtonShowsWithItsMarker) {
    publishWorld(game, kVersionOne);
    publishPicture(game);
    reachHome();
    game.advance(4);
    EXPECT_EQ(game.saveFile().loadInt("puzzleDownload1"), 1);
    EXPECT_EQ(game.saveFile().loadString("puzzleImage"), CloudGet::pathForDocumentsFilePuzzleJpg("pot"));
    EXPECT_TRUE(std::filesystem::exists(picture()));
    ASSERT_NE(downloadObject(), nullptr);
    EXPECT_FALSE(downloadObject()->activeSelf()) << "switched off once the picture is there";
    EXPECT_TRUE(shown("puzzleBtn"));
    EXPECT_TRUE(shown("puzzleGameNewNOFF"));
}

TEST_F(DailyPictureArrival, AVersionAlreadyDownloadedIsNotFetchedAgain) {
    publishWorld(game, kVersionOne);
    // The picture is published although it should not be fetched: only then does the missing file
    // at the end show that the saved flag stopped the download.
    publishPicture(game);
    game.saveFile().saveInt("puzzleDownload1", 1);
    reachHome();
    game.advance(2);
    ASSERT_NE(downloadObject(), nullptr);
    EXPECT_TRUE(downloadObject()->activeSelf());
    // The object is still on after the first 2 s and goes off only once the delay for checking
    // again has passed, even though there was nothing to fetch.
    game.advance(donwloadPuzzle::checkAgainDelay + 0.5);
    EXPECT_FALSE(downloadObject()->activeSelf());
    EXPECT_FALSE(std::filesystem::exists(picture()));
}

TEST_F(DailyPictureArrival, AMissingPictureWritesNothingAndLeavesTheObjectForTheNextTry) {
    publishWorld(game, kVersionOne);
    reachHome();
    game.advance(5);
    // The version is saved although the download failed. The flag staying 0 is what keeps this
    // version open for another try.
    EXPECT_EQ(game.saveFile().loadInt("puzzleVersion"), 1);
    EXPECT_EQ(game.saveFile().loadInt("puzzleDownload1"), 0);
    EXPECT_FALSE(std::filesystem::exists(picture()));
    ASSERT_NE(downloadObject(), nullptr);
    EXPECT_TRUE(downloadObject()->activeSelf());
    EXPECT_FALSE(shown("puzzleBtn"));
}

TEST_F(DailyPictureArrival, OfflineWhenTheDownloadStartsItIsTriedOnceTwoSecondsLater) {
    publishWorld(game, kVersionOne);
    reachHome();
    game.advance(5);
    ASSERT_TRUE(downloadObject()->activeSelf()) << "left for the next try";
    // Published only after the first try has failed, so the file can come only from the second
    // start below.
    publishPicture(game);
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    // What the next day's check does.
    downloadObject()->setActive(false);
    downloadObject()->setActive(true);
    // One frame offline lets the restarted object find no connection; the network comes back
    // before its delay is over.
    game.frame();
    game.deviceInfo().setInternetReachability(platform::InternetReachability::ViaLocalArea);
    // Checks both sides of the delay: nothing 0.2 s before its end, the file about 0.3 s after it.
    game.advance(donwloadPuzzle::checkAgainDelay - 0.2);
    EXPECT_FALSE(std::filesystem::exists(picture()));
    game.advance(0.5);
    EXPECT_TRUE(std::filesystem::exists(picture()));
    EXPECT_EQ(game.saveFile().loadInt("puzzleDownload1"), 1);
    EXPECT_FALSE(downloadObject()->activeSelf());
}

// The home of a player whose picture of version 1 is on the device, the button hidden.
struct PuzzleButton : ButtonsFixture {
    void SetUp() override {
        ButtonsFixture::SetUp();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is saved.
        std::ofstream(picture()) << "picture";
        game.saveFile().saveString("puzzleImage", picture().string());
        game.saveFile().saveInt("puzzleVersion", 1);
        game.saveFile().saveInt("puzzleDownload1", 1);
        button().setActive(false);
    }
    std::filesystem::path picture() { return game.dataDir() / "pot.jpg"; }
    puzzleCheckLogic& logic() { return *world().find("OnCreate")->getComponent<puzzleCheckLogic>(); }
    engine::GameObject& button() { return *hub().puzzleBtn; }
    engine::GameObject& marker() { return *logic().puzzleGameNewNOFF; }
    // Clears the three flags before setting the given ones, so a call describes the whole state:
    // finish(1, {0, 1}) leaves just difficulty 2 open, whatever an earlier call had set.
    void finish(int version, std::initializer_list<int> difficulties) {
        for (int c = 0; c < 3; ++c)
            game.saveFile().saveInt(keys::puzzleRewardMode(version, c), 0);
        for (int c : difficulties)
            game.saveFile().saveInt(keys::puzzleRewardMode(version, c), 1);
    }
};

// The button needs a version above 0, the tutorial mark at exactly 1 and at least one unfinished
// difficulty. The marker asks for more: with 0 and 1 finished the button shows without it.
TEST_F(PuzzleButton, ShowsOnlyForATutoredPlayerWithAPictureLeftToFinish) {
    const struct {
        const char* what;
        int version;
        int tutDone;
        std::initializer_list<int> finished;
        bool button;
        bool marker;
    } cases[] = {
        {"a new picture", 1, 1, {}, true, true},
        {"two difficulties finished", 1, 1, {0, 1}, true, false},
        {"all three finished", 1, 1, {0, 1, 2}, false, false},
        {"the tutorial not done", 1, 0, {}, false, false},
        {"the tutorial at another mark", 1, 2, {}, false, false},
        {"version 0", 0, 1, {}, false, false},
    };
    for (const auto& c : cases) {
        // Both are switched off first, as the case before may have left them on.
        button().setActive(false);
        marker().setActive(false);
        game.saveFile().saveInt("puzzleVersion", c.version);
        // Marks the version as downloaded, so that a hidden button comes from the row's own
        // condition and not from a missing download.
        game.saveFile().saveInt(keys::puzzleDownload(c.version), 1);
        game.preferences().setInt(keys::tutDoneN, c.tutDone);
        finish(c.version, c.finished);
        logic().showPuzzleIfCanNoDelay();
        EXPECT_EQ(button().activeSelf(), c.button) << c.what;
        // The marker counts only together with the button, so its own state does not matter while
        // the button is hidden.
        EXPECT_EQ(button().activeSelf() && marker().activeSelf(), c.marker) << c.what;
    }
}

TEST_F(PuzzleButton, APictureDeletedAfterItsDownloadIsFetchedAgain) {
    std::filesystem::remove(picture());
    logic().showPuzzleIfCanNoDelay();
    EXPECT_FALSE(button().activeSelf());
    // The flag alone is not believed: with the file gone it falls back to 0, and the version
    // counts as not yet downloaded.
    EXPECT_EQ(game.saveFile().loadInt("puzzleDownload1"), 0);
}

TEST_F(PuzzleButton, KidModeHidesItAndItsEndShowsItTwoSecondsLaterOnlyWhileStillOffered) {
    logic().showPuzzleIfCanNoDelay();
    ASSERT_TRUE(button().activeSelf());
    auto& mode = *hub().kidMode_Btn->getComponent<KidModeLogic>();
    // The first round ends with the button shown, which is the state the second round starts from.
    for (bool stillOffered : {true, false}) {
        mode.onClickKidMode();
        game.frame();
        EXPECT_FALSE(button().activeSelf());
        // Finished while kid mode is on, so the button stays hidden only if the offer is judged
        // again after the delay and not remembered from before.
        if (!stillOffered) finish(1, {0, 1, 2});
        mode.backToNormalLogic();
        game.advance(puzzleCheckLogic::laterDelay - 0.1);
        EXPECT_FALSE(button().activeSelf());
        game.advance(0.2);
        EXPECT_EQ(button().activeSelf(), stillOffered);
    }
}

} // namespace
} // namespace paw::test
