/*
 * Checks two things that depend on the saved highest level: the star records that
 * restoreMatchLevels fills in, and the milestone prizes of prizeMainGiveLogic. The tests write the
 * save first, create the component and run a frame, then read back the save, the coins or the
 * windows. A prize is pressed through setWindowOnClick, which opens either the prize window or the
 * locked one and pays the coins once.
 */
#include "tests/game/ads/listeners/AdMembersFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/match/MatchKeys.hpp"
#include "game/minigames/match/prizeMainGiveLogic.hpp"
#include "game/minigames/match/restoreMatchLevels.hpp"
#include "game/minigames/match/startTutorialMatch.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

struct MatchPrizes : AdMembersFixture {
    int stars(int level) { return game.saveFile().loadInt(nodeLogic::GetLevelKey(level), -1); }
    void restore() {
        object<restoreMatchLevels>("restore");
        game.frame();
    }
};

struct Restore {
    int maxLevel;
    std::vector<int> records; // levels that already hold 1 star
    std::vector<int> expected; // stars of levels 0..maxLevel + 1 afterwards, -1 for no record
};

class MatchStarRestore : public MatchPrizes, public testing::WithParamInterface<Restore> {};

TEST_P(MatchStarRestore, TheMissingRecordsOfTheLevelsWonGetThreeStars) {
    game.saveFile().saveInt("maxLevelMatchy", GetParam().maxLevel);
    for (const int level : GetParam().records)
        nodeLogic::SaveLevelStarsCount(level, 1);
    restore();
    std::vector<int> found;
    // Goes one level past the highest won, to show that nothing is written beyond it: for 5 it
    // reads levels 0 to 6, seven entries.
    for (int level = 0; level <= GetParam().maxLevel + 1; ++level)
        found.push_back(stars(level));
    EXPECT_EQ(found, GetParam().expected);
}

// Without a record, levels 0 to maxLevel get 3 stars. In the last case level 4 already has its 1
// star, and nothing is filled in: 0 to 3 and 5 stay at -1.
INSTANTIATE_TEST_SUITE_P(Saves, MatchStarRestore,
    testing::Values(Restore{0, {}, {3, -1}}, Restore{5, {}, {3, 3, 3, 3, 3, 3, -1}},
        Restore{5, {4}, {-1, -1, -1, -1, 1, -1, -1}}));

TEST_F(MatchPrizes, AHugeSavedLevelStarsTheLevelsThatHaveAKeyAndEnds) {
    // Filling in has to end with the last level that has a key, 999, and not run on to the saved
    // number.
    game.saveFile().saveInt("maxLevelMatchy", 2'000'000'000);
    restore();
    EXPECT_EQ(stars(999), 3);
    EXPECT_EQ(stars(1000), -1);
}

struct MilestoneFixture : MatchPrizes {
    prizeMainGiveLogic* prize = nullptr;
    engine::GameObject* window = nullptr;
    engine::GameObject* locked = nullptr;
    engine::Text* message = nullptr;

    // The level is saved and the kind chosen before the frame at the end, since that frame already
    // sets isUnlocked and the amount text.
    void make(int maxLevel, prizeMainGiveLogic::prizesMatchGame kind) {
        game.saveFile().saveInt("maxLevelMatchy", maxLevel);
        prize = &object<prizeMainGiveLogic>("prize");
        prize->prizeSelect = kind;
        window = &world().createUIObject("window");
        window->setActive(false);
        locked = &world().createUIObject("locked");
        locked->setActive(false);
        message = &world().createUIObject("message").addComponent<engine::Text>();
        prize->windowObject = window;
        prize->lockedText = locked;
        prize->textMainNewPrizeSet = message;
        prize->rewardItemMilestoneImage = &world().createUIObject("image").addComponent<engine::Image>();
        prize->coinsAmountText = &world().createUIObject("amount").addComponent<engine::Text>();
        prize->textLockedCoins = &world().createUIObject("lockedCoins").addComponent<engine::Text>();
        prize->prize1coins = &world().createUIObject("prize1coins");
        prize->prize2petItem = &world().createUIObject("prize2petItem");
        prize->coinsText = &world().createUIObject("coinsText").addComponent<engine::Text>();
        game.frame();
    }
};

TEST_F(MilestoneFixture, TheCoinPrizeAtItsLevelPays250OnceAndShowsItsAmount) {
    make(100, prizeMainGiveLogic::prizesMatchGame::coins1);
    EXPECT_TRUE(prize->isUnlocked);
    EXPECT_EQ(prize->coinsAmountText->text(), "250x");
    EXPECT_FALSE(prize->textLockedCoins->gameObject().activeSelf());
    const int before = coins();
    prize->setWindowOnClick();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(locked->activeSelf());
    EXPECT_EQ(prize->rewardItemMilestoneImage->sprite(), "Items/coin2");
    EXPECT_NE(message->text().find("Coins :)"), std::string::npos);
    EXPECT_EQ(coins(), before + 250);
    // The payment is marked in the save, and the next press pays nothing more.
    EXPECT_EQ(game.saveFile().loadInt(keys::coinsClaimed), 1);
    prize->setWindowOnClick();
    EXPECT_EQ(coins(), before + 250);
    EXPECT_EQ(message->text().find("Coins :)"), std::string::npos) << "the second press: already claimed";
}

// restored goes into the save as the level a restore brought back. At 100 the coins are still paid
// and at 101 they count as taken, although the highest level is 150 and the window opens in both
// cases.
struct Claim {
    int restored;
    bool pays;
};

class MilestoneRestored : public MilestoneFixture, public testing::WithParamInterface<Claim> {};

TEST_P(MilestoneRestored, ARestorePastLevel100CountsTheCoinsAsTaken) {
    game.saveFile().saveInt(keys::maxLevelMatchyRestored, GetParam().restored);
    make(150, prizeMainGiveLogic::prizesMatchGame::coins1);
    const int before = coins();
    prize->setWindowOnClick();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(coins(), before + (GetParam().pays ? 250 : 0));
}

INSTANTIATE_TEST_SUITE_P(Restores, MilestoneRestored, testing::Values(Claim{100, true}, Claim{101, false}));

TEST_F(MilestoneFixture, BelowItsLevelAPrizeShowsTheLockedWindowAndPaysNothing) {
    // One below the coin prize's level of 100, so this is the highest level at which it stays
    // locked.
    make(99, prizeMainGiveLogic::prizesMatchGame::coins1);
    EXPECT_FALSE(prize->isUnlocked);
    EXPECT_FALSE(prize->textLockedCoins->text().empty());
    const int before = coins();
    prize->setWindowOnClick();
    EXPECT_TRUE(locked->activeSelf());
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(coins(), before);
}

TEST_F(MilestoneFixture, ThePetItemPrizeOpensAtLevel200) {
    make(199, prizeMainGiveLogic::prizesMatchGame::bone1);
    prize->setWindowOnClick();
    EXPECT_TRUE(locked->activeSelf());
    EXPECT_EQ(prize->rewardItemMilestoneImage->sprite(), "prizeMatchy");
    EXPECT_FALSE(prize->coinsAmountText->gameObject().activeSelf());
    // No frame runs between this and the press, so the press itself has to read the saved level
    // again; the first frame saw 199.
    game.saveFile().saveInt("maxLevelMatchy", 200);
    prize->setWindowOnClick();
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(MilestoneFixture, APressDuringTheIntroductionDoesNothing) {
    make(100, prizeMainGiveLogic::prizesMatchGame::coins1);
    // A bare object with the introduction's name is enough to block the press; it needs no
    // introMatchGame component.
    world().createObject(std::string(startTutorialMatch::introName));
    const int before = coins();
    prize->setWindowOnClick();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(locked->activeSelf());
    EXPECT_EQ(coins(), before);
}

} // namespace
} // namespace paw::test
