/*
 * Walks through the vehicle lobby as a player would: picking a level, browsing vehicles,
 * upgrading, buying and starting to play. Stored values such as coins, stars and opened levels are
 * written first, through the callback openLobby runs before it changes scene, or in mid-test
 * followed by a refresh or a press. The tests then compare what the screen shows with what the
 * stores hold. chooseLevel has to come before anything is pressed on the vehicle screen.
 */
#include "tests/game/vehicle/lobby/LobbyFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/vehicle/lobby/ChangeVehicleScript.hpp"
#include "game/vehicle/lobby/VehicleUpgradeLogic.hpp"
#include "game/vehicle/lobby/levelButtonsLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <vector>

namespace paw::test {
namespace {

struct Lobby : LobbyFixture {
    levelButtonsLogic& level(int n) {
        return *game.find("Level" + std::to_string(n))->getComponent<levelButtonsLogic>();
    }
    // Stars are numbered from 1 here and stored from index 0, so star 3 reads element 2.
    std::string starSprite(int levelNumber, int star) {
        return level(levelNumber).stars[static_cast<size_t>(star - 1)]->sprite();
    }
    // Reaches the panel through its parent canvas, which also works before a level has been
    // chosen, as the reset test needs.
    VehicleUpgradeLogic& panel() {
        return *game.find("LobbyCanvas")
                    ->transform()
                    .find("VehicleSelect")
                    ->gameObject()
                    .getComponent<VehicleUpgradeLogic>();
    }
    // An object that cannot be found counts as not shown, so callers need no null check.
    bool shown(std::string_view name) {
        engine::GameObject* o = game.find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(Lobby, ANewPlayerSeesOnlyTheFirstLevelOpenAndTheHandShowsTheWay) {
    openLobby();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(level(n).levelOpened, n == 1);
        const engine::Color tint = level(n).buttonImage->color();
        // Red alone is compared: an open level keeps it at 1 and a locked one is dimmed to
        // lockedGrey.
        EXPECT_FLOAT_EQ(tint.r, n == 1 ? 1 : levelButtonsLogic::lockedGrey);
    }
    EXPECT_TRUE(handOn("Level1"));

    // A locked level only says so.
    ASSERT_TRUE(game.tap("Level2"));
    // Waits as long as chooseLevel does, so a vehicle screen opening by mistake would be up by the
    // time it is checked.
    game.advance(1.5);
    EXPECT_TRUE(shown("lockedTextSay"));
    EXPECT_FALSE(shown("VehicleSelect"));

    chooseLevel(1);
    EXPECT_EQ(levelButtonsLogic::levelSelected, 1);
    EXPECT_TRUE(shown("VehicleSelect"));
    EXPECT_FALSE(shown("LevelSelect"));
    EXPECT_TRUE(handOn("PlayButton"));
    // Vehicle 1 is always playable, though its state was never written.
    EXPECT_TRUE(shown("PlayButton"));
    EXPECT_EQ(game.text("vehicleName"), "Wooden skate \n (Totally not cool)");
}

// The parameter serves both as the number of levels opened and as the level picked, so the choice
// is the last level open to the player.
struct LobbyPlay : Lobby, testing::WithParamInterface<int> {};

TEST_P(LobbyPlay, PlayOpensTheChosenLevelWithTheVehicleShown) {
    const int n = GetParam();
    openLobby([this, n] { info().setLevelsOpened(n); });
    chooseLevel(n);
    ASSERT_TRUE(game.tap("PlayButton"));
    // The scene name is the common prefix with the level number appended, so the parameter 9
    // expects the name ending in 9.
    const std::string scene = std::string(sceneNames::WalkGameLevel) + std::to_string(n);
    landIn(scene);
    EXPECT_EQ(world().activeSceneName(), scene);
}
INSTANTIATE_TEST_SUITE_P(SecondAndLast, LobbyPlay, testing::Values(2, 9));

TEST_F(Lobby, EachButtonShowsTheStarsSavedUnderItsOwnNumber) {
    openLobby([this] {
        info().setLevelsOpened(3);
        info().setLevelStarNumber(1, 1);
        info().setLevelStarNumber(2, 3);
    });
    // The stored number is the highest open level: with 3 saved, level 3 is open and level 4 is
    // not.
    EXPECT_TRUE(level(3).levelOpened);
    EXPECT_FALSE(level(4).levelOpened);
    // One row per level, one entry per star. Level 1 has one star saved, level 2 three, and level
    // 3 nothing, which shows as three empty slots.
    const std::vector<std::vector<std::string>> expected{{"icon_star", "starSlot", "starSlot"},
                                                         {"icon_star", "icon_star", "icon_star"},
                                                         {"starSlot", "starSlot", "starSlot"}};
    for (int n = 1; n <= 3; ++n)
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(starSprite(n, s), expected[static_cast<size_t>(n - 1)][static_cast<size_t>(s - 1)])
                << "level " << n << " star " << s;
    // No hand for a player who has finished a level.
    chooseLevel(2);
    EXPECT_FALSE(handOn("PlayButton"));
}

// One run of presses on the upgrade button, starting from vehicle level 1: the balance before,
// then the level, balance, window and caption expected after.
struct UpgradeCase {
    int coins;
    int presses;
    int levelAfter;
    int coinsAfter;
    bool refused;
    const char* caption;
};

TEST_F(Lobby, AnUpgradeChargesWhatItTestsTheBalanceAgainst) {
    openLobby();
    chooseLevel(1);
    // The three steps from level 1 to 4 cost 135 together. With 100 coins two succeed and leave
    // 25, so those two cost 75 and the third costs 60, which 25 cannot pay. A fourth press at the
    // top level takes nothing and does not ask for coins.
    const UpgradeCase cases[] = {
        {135, 3, 4, 0, false, "Max!"},
        {135, 4, 4, 0, false, "Max!"},
        {100, 3, 3, 25, true, "Upgrade"},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.presses << " presses");
        setCoins(c.coins);
        // The cases share one lobby, so the level, the windows and the effect left by the previous
        // case are put back first.
        ReturnInfo::E3saveInt(keys::vehicleLevel(1), 1);
        for (const char* name : {"coinBuy_NOFF", "maxLevelVehicle", "upgradeFx"})
            if (engine::GameObject* o = game.find(name)) o->setActive(false);
        // The stores were written behind the panel's back; this brings its texts and button in
        // line before the first press.
        panel().VehicleSetLevelAndStuff();
        for (int p = 0; p < c.presses; ++p)
            ASSERT_TRUE(game.tap("UpgradeButton"));
        EXPECT_EQ(ReturnInfo::E3getInt(keys::vehicleLevel(1), 0), c.levelAfter);
        EXPECT_EQ(info().getCoinNumber(), c.coinsAfter);
        EXPECT_EQ(game.text("moneyHaveTextA"), std::to_string(c.coinsAfter));
        EXPECT_EQ(game.text("textBtnUpgradeBuy"), c.caption);
        EXPECT_EQ(shown("coinBuy_NOFF"), c.refused);
        // The row with four presses is the one that goes on past the top level.
        EXPECT_EQ(shown("maxLevelVehicle"), c.presses == 4);
        EXPECT_TRUE(shown("upgradeFx"));
    }
}

TEST_F(Lobby, AVehicleIsBoughtOnlyWithItsFullPrice) {
    // One coin short of the 450 asked for the second vehicle.
    openLobby([this] { setCoins(449); });
    chooseLevel(1);
    ASSERT_TRUE(game.tap("btnRight"));
    EXPECT_EQ(BetweenScenesSave::Instance()->ActiveVehicle, 2);
    EXPECT_FALSE(shown("PlayButton"));
    EXPECT_EQ(game.text("LockedText"), "Locked :(");
    EXPECT_EQ(game.text("textUpgradeCost"), "450");

    ASSERT_TRUE(game.tap("UpgradeButton"));
    EXPECT_TRUE(shown("upgradeFx")) << "the effect plays before the window says why";
    EXPECT_TRUE(shown("coinBuy_NOFF"));
    // A refused purchase must leave both the lock and the balance as they were.
    EXPECT_EQ(info().isVehicleUnlocked(2), 0);
    EXPECT_EQ(info().getCoinNumber(), 449);
    EXPECT_FALSE(shown("PlayButton"));

    // Closed before the second try; otherwise the window left over from the first would fail the
    // check that no refusal appears.
    ASSERT_TRUE(game.tap("/LobbyCanvas/coinBuy_NOFF/closeBtn"));
    // Nothing refreshes the panel here, so the purchase has to go by the stored balance at the
    // time of the press.
    setCoins(450);
    // One button both buys and upgrades, so the level is noted to show that a press which buys
    // does not upgrade as well.
    const int levelBefore = ReturnInfo::E3getInt(keys::vehicleLevel(2), 0);
    ASSERT_TRUE(game.tap("UpgradeButton"));
    EXPECT_FALSE(shown("coinBuy_NOFF"));
    EXPECT_EQ(info().isVehicleUnlocked(2), 1);
    EXPECT_EQ(info().getCoinNumber(), 0);
    EXPECT_TRUE(shown("PlayButton"));
    EXPECT_EQ(ReturnInfo::E3getInt(keys::vehicleLevel(2), 0), levelBefore) << "a purchase raises no level";
    EXPECT_EQ(game.text("textBtnUpgradeBuy"), "Upgrade");
}

TEST_F(Lobby, TheDeveloperResetPutsTheFirstFourVehiclesBackAndLeavesTheFifthAndTheBalance) {
    openLobby([this] {
        setCoins(700);
        // Gives all five vehicles the same upgraded, unlocked state, so whatever differs
        // afterwards is the work of the reset.
        for (int v = 1; v <= 5; ++v) {
            ReturnInfo::E3saveInt(keys::vehicleLevel(v), 3);
            info().setVehicleUnlocked(v);
        }
    });
    panel().MoneyStartValue = 40;
    panel().resetAllVehicleStats();
    for (int v = 1; v <= 5; ++v) {
        SCOPED_TRACE(v);
        // Vehicles 1 to 4 fall back to level 1 and the fifth keeps its 3. Of the first four, the
        // first alone stays unlocked.
        EXPECT_EQ(ReturnInfo::E3getInt(keys::vehicleLevel(v), 0), v == 5 ? 3 : 1);
        EXPECT_EQ(info().isVehicleUnlocked(v), v == 1 || v == 5 ? 1 : 0);
    }
    // The panel shows its start value of 40 while the stored balance stays 700: the reset changes
    // the text, not the player's coins.
    EXPECT_EQ(panel().moneyHaveTextA->text(), "40");
    EXPECT_EQ(panel().vehicleLevelText->text(), "lvl.1");
    EXPECT_EQ(info().getCoinNumber(), 700);
}

// The carousel comes back on the vehicle the player left it on, after the home and after a level.
TEST_F(Lobby, TheVehicleLeftInTheCarouselIsTheOneShownNextTime) {
    openLobby([this] { info().setVehicleUnlocked(2); });
    chooseLevel(1);
    ASSERT_TRUE(game.tap("btnRight"));
    goAndLand(static_cast<int>(GameManager::sceneName::MainActivity), sceneNames::MainActivity);
    // The choice must already be in the preferences once the home has loaded.
    EXPECT_EQ(device::preferences().getInt(ChangeVehicleScript::vehiclePref, 0), 2);

    goAndLand(static_cast<int>(GameManager::sceneName::SkateGameLobby), sceneNames::WalkGameLobby);
    chooseLevel(1);
    // No arrow is pressed on this second visit, so vehicle 2 can only be the one kept from the
    // first.
    EXPECT_EQ(BetweenScenesSave::Instance()->ActiveVehicle, 2);
    EXPECT_EQ(game.text("vehicleName"), "Aluminium skate");
}

} // namespace
} // namespace paw::test
