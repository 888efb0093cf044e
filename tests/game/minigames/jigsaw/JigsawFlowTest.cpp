/*
 * Plays the jigsaw from the home's puzzle button to the finished picture and checks what the end
 * brings: coins, experience, the saved marks, the pause and the ad offer. The steps come in a
 * fixed order: open() shows the overlay, play() starts a field at a difficulty, and solve() needs
 * that field to exist. Rewards are compared with balances read just before the finish, and the
 * remaining tests cover the camera's fit and the developer key.
 */
#include "tests/game/minigames/jigsaw/JigsawHomeFixture.hpp"

#include "engine/objects/Input.hpp"
#include "engine/objects/Screen.hpp"
#include "game/ads/listeners/AdsNetworkListenerPuzzle.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/minigames/jigsaw/complexityRuvo.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

TEST_F(JigsawHome, EachDifficultyPaysItsCoinsAndXpAndTheAdPaysThemAgain) {
    game.saveFile().saveInt(std::string(keys::puzzleVersion), 3);
    // The reward is paid once at the finish and once more after the ad: difficulty 0 gives 25
    // coins, then 25 again, so the balance ends 50 higher.
    for (const auto& [complexity, reward] : std::vector<std::pair<int, int>>{{2, 50}, {1, 35}, {0, 25}}) {
        SCOPED_TRACE(complexity);
        open();
        play(complexity);
        EXPECT_EQ(complexityRuvo::complexityShare, complexity);
        const int coinsBefore = coins(), xpBefore = xp();
        const int xpGain = ReturnInfo::Instance()->getXpBalance(GAME::xpScene, complexity, false, 0, 0);
        // A gain of zero would let both experience checks hold with nothing paid.
        ASSERT_GT(xpGain, 0);
        solve();
        ASSERT_TRUE(field()->IsEnd);
        EXPECT_EQ(coins(), coinsBefore + reward);
        EXPECT_EQ(xp(), xpBefore + xpGain);
        EXPECT_EQ(game.saveFile().loadInt("puzzleReward3Mode" + std::to_string(complexity)), 1);
        EXPECT_EQ(game.preferences().getInt("set_" + std::to_string(complexity) + "_0"), 1);
        EXPECT_EQ(game.saveFile().loadInt("puzzleReward3"), 0);
        // The double-reward ad watched.
        controller().onCompletePuzzleAfterAds();
        EXPECT_EQ(coins(), coinsBefore + 2 * reward);
        EXPECT_EQ(xp(), xpBefore + 2 * xpGain);
        EXPECT_EQ(game.saveFile().loadInt("puzzleReward3"), 1);
        // All three rounds share version 3 and so this one key, which must be 0 again before the
        // next finish is checked.
        game.saveFile().saveInt("puzzleReward3", 0);
        close();
        game.advance(6);
    }
}

TEST_F(JigsawHome, MissingComplexityPlaysEasyAndFinishingMarksPictureZeroWhateverLevelHolds) {
    game.preferences().setInt("Level", 4);
    open();
    // Switched on without a difficulty button, so nothing has chosen a grid and the field has to
    // fall back to the first one.
    controller().gameObject().setActive(true);
    game.advance(1);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->SizeField, scenes::home::jigsawGrids[0]);
    solve();
    EXPECT_EQ(game.preferences().getInt("set_0_0"), 1);
    EXPECT_EQ(game.preferences().getInt("set_0_4"), 0);
}

TEST_F(JigsawHome, TheCameraFitStaysWithinItsLimitsAlsoForOnePiece) {
    open();
    auto* settings = overlay().getComponentInChildren<Settings>(true);
    // Changed before play(), since the field takes its grid when it is cut.
    settings->SizeFieldComplexity[0] = {1, 1};
    play(0);
    field()->UpdMinMaxPos(false);
    EXPECT_NEAR(field()->Min_pos.x + field()->Max_pos.x, 0, 1e-3) << "the pieces centred";
    EXPECT_NEAR(field()->Min_pos.y + field()->Max_pos.y, 0, 1e-3);
    EXPECT_GE(camera().orthographicSize(), 3.5f);
    EXPECT_LE(camera().orthographicSize(), 20.0f);
    PinchZoom& zoom = *PinchZoom::Instance();
    // A box twice as wide as high: on a 16:9 screen its width is the tighter side.
    const float aspect =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // With an aspect of 9/16, a half-width of 19 gives 2 * 19 / 1.9 * 0.5625 = 11.25, inside the
    // limits. A half-width of 1 would give about 0.59 and is raised to 3.5; 200 would give about
    // 118 and is cut to 20.
    for (const auto& [box, expected] :
         std::vector<std::pair<float, float>>{{1, 3.5f}, {19, 2 * 19 / 1.9f * aspect}, {200, 20}}) {
        zoom.ResetPosition(-box, -box / 2, box, box / 2);
        EXPECT_NEAR(camera().orthographicSize(), expected, 1e-4) << box;
    }
}

TEST_F(JigsawHome, TheFieldPausesThreeSecondsAfterTheEndAndTheOfferComesAtFive) {
    open();
    play(0);
    solve();
    EXPECT_TRUE(shown("MusicBtn"));
    // solve() has already used 0.1 seconds, so the checks fall at about 2.9, 3.2 and 5.2 seconds
    // after the end, on either side of the limits of three and five.
    game.advance(2.8);
    EXPECT_FALSE(field()->IsPause);
    game.advance(0.3);
    EXPECT_TRUE(field()->IsPause);
    EXPECT_FALSE(shown("MusicBtn"));
    EXPECT_FALSE(shown("DoYouWantToWatchAnAdd_NOFF"));
    game.advance(2);
    EXPECT_TRUE(shown("DoYouWantToWatchAnAdd_NOFF"));
    EXPECT_TRUE(shown("instagramShow")) << "a player old enough";
}

TEST_F(JigsawHome, TheXKeyFinishesOnlyInADeveloperRun) {
    open();
    play(0);
    const int before = coins();
    auto key = [&] {
        // Down and up each get a frame of their own, so the second call counts as a new press.
        for (auto kind : {engine::InputEvent::Kind::KeyDown, engine::InputEvent::Kind::KeyUp}) {
            engine::InputEvent e;
            e.kind = kind;
            e.key = "x";
            world().input().push(e);
            game.frame();
        }
    };
    key();
    EXPECT_EQ(coins(), before);
    game.device().developer = true;
    key();
    key();
    // Two presses at the easy reward of 25 make 50; the press before the developer flag was set
    // adds nothing.
    EXPECT_EQ(coins(), before + 50) << "every press pays";
}

} // namespace
} // namespace paw::test
