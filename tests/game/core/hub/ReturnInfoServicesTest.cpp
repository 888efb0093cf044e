/*
 * Covers the hub's smaller services: the player's age, rounding, counters, stored flags, the sleep
 * stamp, the internet check, screen orientation and hint windows. Most tests set up a store or a
 * simulated device and compare the hub's answer with a table. Others restart the game without a
 * pause or quit to prove that a value was written at once, or build a small scene for the hub to
 * search by name.
 */
#include "tests/game/core/hub/HubFixture.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"

#include <optional>

namespace paw::test {
namespace {

TEST_F(HubFixture, TheAgeIsTheLargerOfTheTwoStoresAndSixteenWhenNoneIsKnown) {
    ReturnInfo& hub = startGame();
    struct Row {
        std::optional<int> preference;
        std::optional<int> saveFile;
        int age;
    };
    // A missing preference counts as 16, so a lone saved 5 gives 16 and a lone 30 gives 30. When
    // both are known, 16 is no lower limit: 10 and 13 give 13.
    for (Row row : {Row{{}, {}, 16}, Row{10, 13, 13}, Row{20, 13, 20}, Row{{}, 5, 16}, Row{{}, 30, 30}}) {
        // All rows share one running game, so both stores are cleared first; otherwise the larger
        // age of an earlier row would win.
        prefs().deleteKey("AgeSet");
        save().remove("AgeSet");
        if (row.preference) prefs().setInt("AgeSet", *row.preference);
        if (row.saveFile) save().saveInt("AgeSet", *row.saveFile);
        EXPECT_EQ(hub.getAgeDefined(), row.age)
            << "preference " << row.preference.value_or(-1) << ", save file " << row.saveFile.value_or(-1);
    }
    hub.setAgeDefine(9);
    EXPECT_EQ(save().loadInt("AgeSet"), 9);
    EXPECT_EQ(prefs().getInt("AgeSet"), 9);
}

TEST(ReturnInfoRound, HalvesGoToTheEvenNeighbour) {
    ReturnInfo hub;
    struct Row {
        float value;
        int digits;
        float rounded;
    };
    // 0.125 is exact in binary, so with two digits it is a true half: 12.5 goes to the even 12 and
    // gives 0.12. Rounding halves away from zero would give 0.13.
    for (Row row : {Row{0.5f, 0, 0.0f}, Row{1.5f, 0, 2.0f}, Row{2.5f, 0, 2.0f}, Row{-2.5f, 0, -2.0f},
                    Row{0.125f, 2, 0.12f}, Row{3.14159f, 3, 3.142f}})
        EXPECT_EQ(hub.Round(row.value, row.digits), row.rounded) << row.value << " to " << row.digits;
}

TEST_F(HubFixture, TheIdeaCounterCyclesOneToEight) {
    ReturnInfo& hub = startGame();
    std::vector<int> ideas;
    for (int i = 0; i < 9; ++i)
        ideas.push_back(hub.countreturnidea());
    // The ninth call wraps to 1, so the range is 1 to 8 and 0 never appears.
    EXPECT_EQ(ideas, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
    // The capture counter is separate: it begins at 1 although the idea counter has already run
    // nine times.
    EXPECT_EQ(hub.returnIntForCapture(), 1);
    EXPECT_EQ(hub.returnIntForCapture(), 2);
}

// Changing the static breed is enough to switch to the other pet's flag, which starts out unset.
TEST_F(HubFixture, TheFirstRunIsDonePerBreed) {
    ReturnInfo& hub = startGame();
    hub.setFirstRunHasBeenDone();
    EXPECT_TRUE(hub.getFirstRunHasBeenDone());
    ReturnInfo::getBreed = "shibainu";
    EXPECT_FALSE(hub.getFirstRunHasBeenDone());
    hub.setFirstRunHasBeenDone();
    EXPECT_TRUE(hub.getFirstRunHasBeenDone());
}

// After the restart only the data on disk is left, so a setter that waited for the next pause
// would lose its value here.
TEST_F(HubFixture, FlagsThatAreWrittenAtOnceSurviveAProcessThatDiesRightAfter) {
    ReturnInfo& hub = startGame();
    hub.setAcceptTerms();
    hub.saveUserName("Player");
    hub.saveUserId("id-1");
    hub.setHasSavedSomethingNewForServer();
    hub.saveMissedDiscipline(2, 1);
    game.restart(); // no pause, no quit: only what was written at once is there

    EXPECT_EQ(prefs().getInt("terms"), 1);
    EXPECT_EQ(prefs().getString("UserName"), "Player");
    EXPECT_EQ(prefs().getString("user"), "id-1");
    EXPECT_EQ(prefs().getInt("saveServer"), 1);
    EXPECT_EQ(prefs().getInt("missedDisc2"), 1);
    ReturnInfo& again = startGame();
    EXPECT_TRUE(again.getAcceptTerms());
    again.resetSomethingNewForServer();
    // Clearing the server flag has to be written at once too, or a killed app would start again
    // with the old 1.
    EXPECT_FALSE(prefs().hasUnsavedChanges());
    EXPECT_EQ(prefs().getInt("saveServer"), 0);
}

TEST_F(HubFixture, IsOldEnoughUnlessThePreferenceSaysOtherwise) {
    startGame();
    // With no preference stored the answer is yes; only a stored value such as 0 turns it off.
    EXPECT_TRUE(ReturnInfo::isOldEnoguh());
    prefs().setInt("OldEnough", 0);
    EXPECT_FALSE(ReturnInfo::isOldEnoguh());
}

TEST_F(HubFixture, TheSleepStampIsTheDeviceClockInUnixSecondsPerPet) {
    ReturnInfo& hub = startGame();
    // The stamp comes from the device clock, unlike the starts of timed items, and the 999 ms are
    // dropped, not rounded up.
    game.clock().setUtcMilliseconds(1768478400999);
    hub.saveUnixTimeSleep();
    EXPECT_EQ(save().loadLong("sleepStartedAtbordercolli"), 1768478400);
    EXPECT_EQ(hub.getUnixTimeSleep(), 1768478400);
    hub.resetUnixTimeSleep();
    EXPECT_EQ(hub.getUnixTimeSleep(), 0);
}

TEST_F(HubFixture, InternetCountsThroughCarrierDataOrALocalNetwork) {
    startGame();
    using platform::InternetReachability;
    for (auto [reach, online] : {std::pair{InternetReachability::NotReachable, false},
                                 std::pair{InternetReachability::ViaCarrier, true},
                                 std::pair{InternetReachability::ViaLocalArea, true}}) {
        game.deviceInfo().setInternetReachability(reach);
        EXPECT_EQ(ReturnInfo::checkForInternet(), online) << static_cast<int>(reach);
    }
}

TEST_F(HubFixture, TheOrientationIsLandscapeOnlyWhenWiderThanTall) {
    ReturnInfo& hub = startGame();
    // A square screen counts as portrait, because the width has to be strictly larger than the
    // height.
    for (auto [w, h, landscape] :
         {std::tuple{1280, 720, true}, std::tuple{720, 1280, false}, std::tuple{800, 800, false}}) {
        engine::Screen::setSize(w, h);
        EXPECT_EQ(hub.getOrientation(), landscape) << w << "x" << h;
    }
    // The screen size is static, so it is put back for the tests that follow.
    engine::Screen::reset();
}

TEST_F(HubFixture, WindowsShowTheFirstChildOfTheirNamedObject) {
    ReturnInfo& hub = startGame();
    // Without the objects nothing happens.
    hub.noInternetShow();
    hub.notSignedInShow();
    hub.showWindowBuyMoreCoins();

    // The holders stay active and only their children are off. Creation order sets the child
    // index, so the Window object is child 0, the one that must be shown, and Other has to stay
    // hidden.
    game.world().registerScene("Windows", [](engine::World& world) {
        for (const char* name : {"noInternetFind", "SignInFind", "BuyMoreCoins"}) {
            engine::GameObject& holder = world.createObject(name);
            world.createObject(std::string(name) + "Window", &holder.transform()).setActive(false);
            world.createObject(std::string(name) + "Other", &holder.transform()).setActive(false);
        }
    });
    game.loadScene("Windows");
    hub.noInternetShow();
    hub.notSignedInShow();
    hub.showWindowBuyMoreCoins();
    for (const char* name : {"noInternetFind", "SignInFind", "BuyMoreCoins"}) {
        engine::GameObject* holder = game.find(name);
        // ASSERT ends the test here, so a missing holder is not dereferenced below.
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->child(0).activeSelf()) << name;
        EXPECT_FALSE(holder->child(1).activeSelf()) << name;
    }
}

} // namespace
} // namespace paw::test
