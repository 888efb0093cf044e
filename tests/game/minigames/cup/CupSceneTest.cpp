#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/minigames/cup/dropCoinsAndCopy.hpp"
#include "game/minigames/cup/onTouchCupListener.hpp"
#include "game/minigames/cupGameLogic.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

constexpr int kEnergy = static_cast<int>(ReturnInfo::petStats::Energy);

// A returning player who opens the cup game from the home's play-games window.
struct CupScene : ButtonsFixture {
    cupGameLogic* logic = nullptr;

    void enter() {
        BetweenScenesSave::Instance()->statsPet[kEnergy] = 50;
        hub().showPlayGames();
        game.advance(0.5);
        ASSERT_TRUE(game.tap("CupB_1"));
        runUntil([this] { return loadsOf(sceneNames::CupGame) == 1 && world().find(cupGameLogic::objectName); }, 5);
        logic = world().find(cupGameLogic::objectName)->getComponent<cupGameLogic>();
        game.advance(1);
    }
    void pressCup(int number) {
        engine::GameObject* cup = number == 1 ? logic->cup1.get() : logic->cup2.get();
        const engine::Vector3 at = logic->cameraMainCam->worldToScreenPoint(cup->transform().position());
        game.pointer(engine::InputEvent::Kind::PointerDown, {at.x, at.y});
        game.pointer(engine::InputEvent::Kind::PointerUp, {at.x, at.y});
    }
};

TEST_F(CupScene, TheHubsCupButtonOpensTheGameWherePlayShufflesAndTheBallsCupWins) {
    enter();
    EXPECT_EQ(logic->startButtonText->text(), "Play");
    const int coins = ReturnInfo::Instance()->getCoinNumber();
    ASSERT_TRUE(game.tap("startButton"));
    game.advance(0.5);
    EXPECT_FALSE(logic->startButton->activeSelf()) << "no second start while a level plays";
    runUntil([] { return static_cast<bool>(onTouchCupListener::selectChoiceEnabled); }, 30);
    pressCup(1);
    EXPECT_FALSE(onTouchCupListener::selectChoiceEnabled);
    runUntil([this] { return logic->setCoinsDrop->getCoinAmountInBasket() == 3; }, 6);
    // The crane phase: its close button ends it without a prize.
    runUntil([this] { return world().find("closeCrane") != nullptr; }, 10);
    game.advance(1.5);
    ASSERT_TRUE(game.tap("closeCrane"));
    runUntil([this] { return world().find("claimButton") != nullptr; }, 10);
    EXPECT_EQ(logic->startButtonText->text(), "Start level 2");
    ASSERT_TRUE(game.tap("claimButton"));
    game.advance(cupGameLogic::endUiDelay + 0.5);
    EXPECT_EQ(ReturnInfo::Instance()->getCoinNumber(), coins + 2) << "3 coins, the raccoon took 1";
    EXPECT_TRUE(logic->EndUi->activeSelf());
    EXPECT_TRUE(logic->coonObject->activeSelf());
}

} // namespace
} // namespace paw::test
