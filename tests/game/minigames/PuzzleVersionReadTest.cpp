/*
 * Runs the hub's daily puzzle check against shared cloud content and looks at what it leaves in
 * the saved keys. A usable answer stores a version, a link and the day's stamp together, and the
 * stamp then stops shouldCheckPuzzle from asking again. The refused, failed and offline cases look
 * for the opposite: no version stored.
 */
#include "tests/game/minigames/PictureStore.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

namespace paw::test {
namespace {

// TestGame's clock starts on 15 January.
constexpr const char* kToday = "01/15";

// The first scene with the cloud up and the shared content as given.
struct Booted : CloudUp {
    using CloudUp::CloudUp;
    // Asks, then runs the game on for 0.1 s, so an answer that comes on a later frame is in before
    // the caller looks.
    void read() {
        hub().checkPuzzleVersion();
        game.advance(0.1);
    }
};

TEST(PuzzleVersionRead, AVersionOfDigitsAndALinkAreKeptAndAnythingElseWritesNothing) {
    const struct {
        const char* what;
        const char* world;
        int version;
        const char* link;
    } cases[] = {
        {"digits", R"({"puzzle":"3","puzzleUrl":"https://pictures.pawville.app/3"})", 3,
         "https://pictures.pawville.app/3"},
        {"a JSON number", R"({"puzzle":123,"puzzleUrl":"https://pictures.pawville.app/3"})", 0, ""},
        {"no version", R"({"puzzleUrl":"https://pictures.pawville.app/3"})", 0, ""},
        {"no link", R"({"puzzle":"3"})", 0, ""},
        {"digits with a letter", R"({"puzzle":"3a","puzzleUrl":"https://pictures.pawville.app/3"})", 0, ""},
    };
    for (const auto& c : cases) {
        Booted booted(c.world);
        // With the cloud down nothing would be written either, and the refused cases would pass
        // for the wrong reason.
        ASSERT_FALSE(CloudGet::cloudAppNull);
        EXPECT_TRUE(booted.hub().shouldCheckPuzzle()) << c.what;
        booted.read();
        // Version 0 marks a refused case: "3" expects 3, today's stamp and no further check, while
        // the number 123 expects 0, an empty stamp and a check still due.
        const bool kept = c.version != 0;
        EXPECT_EQ(ReturnInfo::E3getInt(keys::puzzleVersion, 0), c.version) << c.what;
        EXPECT_EQ(ReturnInfo::E3getString(keys::puzzleUrl), c.link) << c.what;
        EXPECT_EQ(ReturnInfo::E3getString(keys::savedDayPuzzleCheck), kept ? kToday : "") << c.what;
        EXPECT_EQ(CloudGet::retrivedPuzzleVersion, kept) << c.what;
        EXPECT_EQ(booted.hub().shouldCheckPuzzle(), !kept) << c.what;
    }
}

TEST(PuzzleVersionRead, AFailedReadLeavesTheDayToCheckAgain) {
    Booted booted(R"({"puzzle":"2","puzzleUrl":"https://pictures.pawville.app/2"})");
    // An older stamp keeps the check due and differs from both empty and today, so any write by
    // the failed read would show.
    ReturnInfo::E3saveString(keys::savedDayPuzzleCheck, "01/14");
    booted.game.cloud().setFault("read", platform::HeadlessCloud::Fault::Fail);
    booted.read();
    EXPECT_EQ(ReturnInfo::E3getString(keys::savedDayPuzzleCheck), "01/14");
    EXPECT_EQ(ReturnInfo::E3getInt(keys::puzzleVersion, 0), 0);
    EXPECT_TRUE(booted.hub().shouldCheckPuzzle());

    booted.game.cloud().setFault("read", std::nullopt);
    booted.read();
    EXPECT_EQ(ReturnInfo::E3getInt(keys::puzzleVersion, 0), 2);
    EXPECT_FALSE(booted.hub().shouldCheckPuzzle()) << "read today";
}

TEST(PuzzleVersionRead, NothingIsAskedWhileTheCloudIsDown) {
    TestGame game;
    publishWorld(game, R"({"puzzle":"2","puzzleUrl":"https://pictures.pawville.app/2"})");
    game.loadScene(sceneNames::SplashyFirstAsyncB);
    // The content is published, yet startup is answered as unavailable, so only the state of the
    // cloud can keep version 2 out.
    game.cloud().answerStartup(platform::Cloud::Status::Unavailable);
    game.frame();
    ASSERT_TRUE(CloudGet::cloudAppNull);
    CloudGet::instance->checkPuzzleVersion();
    game.advance(0.1);
    EXPECT_EQ(ReturnInfo::E3getInt(keys::puzzleVersion, 0), 0);
}

} // namespace
} // namespace paw::test
