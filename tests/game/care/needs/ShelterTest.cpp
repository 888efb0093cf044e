/*
 * Exercises the shelter at two depths: by calling take and restore directly on a home that is
 * already open, and by a whole start of the game after an absence. The first kind seeds XP in the
 * save file, makes the calls by hand and reads the save keys and the "sheltTookA" preference back.
 * The second writes a pause stamp in the past, lets the start decide whether the window appears,
 * then pays with a tap and follows the XP into the level bar. XP and stamp have to be in the save
 * before the call or start that reads them.
 */
#include "tests/game/care/LevelFixture.hpp"

#include "game/care/needs/shelterCheck.hpp"
#include "game/care/needs/shelterWindowLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {

namespace {
constexpr int kDay = 86400;

// The shelter's store on its own, on a home reached by a player who was just here.
struct ShelterStore : LevelFixture {
    // The breed is part of the key, so breeds keep separate totals: 3000 for shibaInu lands under
    // "currentxpshibainu" and leaves the collie's entry alone.
    void xpOf(std::string_view breed, int xp) {
        game.saveFile().saveInt("currentxp" + std::string(breed), xp);
    }
    int xpOf(std::string_view breed) { return game.saveFile().loadInt("currentxp" + std::string(breed)); }
    // Reached through its parent canvas instead of world().find, whose null result the tests below
    // take as the sign that the window is not showing.
    shelterWindowLogic& window() {
        return *world()
                    .find("CanvasCoins")
                    ->transform()
                    .find("shelterWindow_NOFF")
                    ->gameObject()
                    .getComponent<shelterWindowLogic>();
    }
};

// A returning player away for `days` days, with 3000 XP.
struct ShelterReturn : StartupFixture {
    // Saves before this game kept the stamp as an int; it is a long now.
    void away(int days, bool oldIntStamp = true) {
        // All of the seeding comes before boot(), because the start is what compares the stamp
        // with the clock and takes the XP.
        game.setReturningPlayer(17);
        game.saveFile().saveInt("currentxpbordercolli", 3000);
        // Counted back from the game's own clock, so a test that moves that clock must do so
        // before calling away(). Eight days give a stamp 691200 seconds in the past.
        const std::int64_t paused = game.clock().utcSeconds() - std::int64_t{days} * kDay;
        // The int form holds stamps up to 2147483647, which is reached in January 2038; later
        // dates need oldIntStamp to be false.
        if (oldIntStamp)
            game.saveFile().saveInt("pauseUnixTime", static_cast<std::int32_t>(paused));
        else
            game.saveFile().saveLong("pauseUnixTime", paused);
        boot();
        landIn(sceneNames::MainActivity);
    }
    engine::GameObject* shelterWindow() { return world().find("shelterWindow_NOFF"); }
    ProgressBar& bar() { return *world().find(sceneObjects::LevelSystem)->getComponent<ProgressBar>(); }
};
} // namespace

TEST_F(ShelterStore, TheShelterTakesOnlyPetsBelowLevelTwentyAndOnlyOnce) {
    xpOf(breeds::borderCollie, 33750); // level 20
    xpOf(breeds::shibaInu, 3000);
    // The collie sits exactly on the level 20 threshold and is left alone, so the limit excludes
    // level 20 itself. The shiba's 3000 moves to its shelter key and its own XP becomes 0.
    info().shelterXpAmountCatchRemove();
    EXPECT_EQ(xpOf(breeds::borderCollie), 33750);
    EXPECT_EQ(xpOf(breeds::shibaInu), 0);
    EXPECT_EQ(game.saveFile().loadInt("shelterxpshibainu"), 3000);
    EXPECT_EQ(game.saveFile().loadInt("shelterxpBreedshibainu"), 1);
    EXPECT_EQ(game.saveFile().loadInt("shelterxpBreedbordercolli"), 0);
    EXPECT_EQ(game.preferences().getInt("sheltTookA"), 1);

    // XP earned while the shelter already holds a total: a second take must neither remove these
    // 40 nor overwrite the stored 3000 with them.
    xpOf(breeds::shibaInu, 40);
    info().shelterXpAmountCatchRemove();
    EXPECT_EQ(xpOf(breeds::shibaInu), 40);
    EXPECT_EQ(game.saveFile().loadInt("shelterxpshibainu"), 3000);

    // Paying never lowers XP: what was earned since stays on top of the saved total.
    info().restoreShelterXpAmount();
    EXPECT_EQ(xpOf(breeds::shibaInu), 3040);
    EXPECT_EQ(xpOf(breeds::borderCollie), 33750);
    EXPECT_EQ(game.preferences().getInt("sheltTookA"), 0);
    // The first restore cleared the flag, so a repeat adds nothing; otherwise the total would grow
    // to 6040.
    info().restoreShelterXpAmount();
    EXPECT_EQ(xpOf(breeds::shibaInu), 3040);
}

TEST_F(ShelterStore, TheFineIsPaidWithExactlyItsAmountAndNotWithLess) {
    xpOf(breeds::borderCollie, 3000);
    info().shelterXpAmountCatchRemove();
    shelterWindowLogic& fine = window();
    ASSERT_GT(fine.fineAmount, 0);
    // coinHandler adds a difference, so the current balance is subtracted to land one coin short
    // whatever it was. With a fine of 100 and a balance of 30 it would add 69, giving 99.
    info().coinHandler("+", fine.fineAmount - 1 - info().getCoinNumber());
    fine.onClickPayFine();
    EXPECT_EQ(info().getCoinNumber(), fine.fineAmount - 1);
    EXPECT_EQ(xpOf(breeds::borderCollie), 0);
    EXPECT_EQ(game.preferences().getInt("sheltTookA"), 1);

    // The last missing coin makes the balance equal to the fine, which is enough: payment leaves 0
    // and the XP comes back.
    info().coinHandler("+", 1);
    fine.onClickPayFine();
    EXPECT_EQ(info().getCoinNumber(), 0);
    EXPECT_EQ(xpOf(breeds::borderCollie), 3000);
    EXPECT_EQ(levelShown(), "9");
}

TEST_F(ShelterReturn, AWeekAwayTheShelterHoldsTheXpUntilTheFineIsPaid) {
    away(8);
    engine::GameObject* window = shelterWindow();
    ASSERT_NE(window, nullptr);
    game.advance(1.1);
    EXPECT_EQ(bar().levelIntText->text(), "1");
    auto& fine = *window->getComponent<shelterWindowLogic>();
    EXPECT_EQ(fine.textCoins->text(), std::to_string(fine.fineAmount));
    EXPECT_FALSE(fine.textMain->text().empty());
    ReturnInfo& info = *ReturnInfo::Instance();
    // Brings the balance to exactly 500, so the expected remainder below does not depend on what
    // the start gave the player.
    info.coinHandler("+", 500 - info.getCoinNumber());
    ASSERT_TRUE(game.tap("payFineBtn"));
    EXPECT_EQ(bar().levelIntText->text(), "9");
    EXPECT_EQ(info.getCoinNumber(), 500 - fine.fineAmount);
    EXPECT_EQ(world().findObjectOfType<coinAnimateGetCoinsLogic>()->textToSetCoins->text(),
              std::to_string(500 - fine.fineAmount))
        << "the coin counter shows the balance after the fine";
    // The window disappears within this second. The reference fine belongs to it, so its last use
    // has to come before this step.
    game.advance(1);
    EXPECT_EQ(shelterWindow(), nullptr);

    openMenuThenDiploma(*bar().mainButtonsLogicS);
    EXPECT_EQ(bar().petStatsRpg_NOFF->rankingNumberTxt->text(), "#16");

    // The same absence is not taken twice when the home opens again.
    manager().goToScene(static_cast<int>(GameManager::sceneName::Memories));
    landIn(sceneNames::Memories);
    goAndLand(static_cast<int>(GameManager::sceneName::MainActivity), sceneNames::MainActivity);
    EXPECT_EQ(game.saveFile().loadInt("currentxpbordercolli"), 3000);
    EXPECT_EQ(shelterWindow(), nullptr);
}

TEST_F(ShelterReturn, AWeekAwayPastTheYear2038TheShelterStillTakesThePet) {
    // Must precede away(), which derives the stamp from this clock: the pause then falls on
    // 2040-02-22, beyond what a 32-bit stamp can hold.
    game.clock().setUtcMilliseconds(*platform::Clock::parseUtc("2040-03-01T12:00:00Z"));
    away(8, false);
    ASSERT_GT(game.saveFile().loadLong("pauseUnixTime"), std::int64_t{INT32_MAX});
    EXPECT_NE(shelterWindow(), nullptr);
    EXPECT_EQ(game.saveFile().loadInt("currentxpbordercolli"), 0);
    EXPECT_EQ(game.saveFile().loadInt("shelterxpbordercolli"), 3000);
}

TEST_F(ShelterReturn, SixDaysAwayNothingIsTaken) {
    // Together with the eight-day case this brackets the limit: 518400 seconds away is still too
    // short for the shelter to act.
    away(6);
    EXPECT_EQ(shelterWindow(), nullptr);
    EXPECT_EQ(game.saveFile().loadInt("currentxpbordercolli"), 3000);
}

} // namespace paw::test
