#pragma once

#include "tests/game/ads/listeners/AdMembersFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/minigames/EndLogicCup.hpp"
#include "game/minigames/cup/dropCoinsAndCopy.hpp"
#include "game/minigames/cup/onTouchCupListener.hpp"
#include "game/minigames/cup/restartCUPSgame.hpp"
#include "game/minigames/cupGameDogLogic.hpp"
#include "game/minigames/cupGameLogic.hpp"

#include <array>
#include <string>

namespace paw::test {

// The first scene's services under a scene of the test's own, so the splash's move on takes
// nothing the test made away.
struct CupSceneFixture : AdMembersFixture {
    void SetUp() override {
        AdMembersFixture::SetUp();
        world().registerScene("CupTable", [](engine::World&) {});
        game.loadScene("CupTable");
    }
};

// The cup game's scene on the first scene's services, as the hub opens it, with the cat's clips
// swapped for ones of known lengths.
struct CupFixture : AdMembersFixture {
    // Clip n of each kind lasts n seconds (first), n + 1 (second), n + 2 (Mix).
    static float firstLength(int n) { return static_cast<float>(n); }
    static float secondLength(int n) { return static_cast<float>(n + 1); }
    static float mixLength(int n) { return static_cast<float>(n + 2); }

    cupGameLogic* logic = nullptr;
    dropCoinsAndCopy* basket = nullptr;
    restartCUPSgame* startButton = nullptr;
    EndLogicCup* endScreen = nullptr;
    engine::Camera* camera = nullptr;
    engine::Animator* cat = nullptr;
    std::array<onTouchCupListener*, 3> cups{};

    void SetUp() override {
        AdMembersFixture::SetUp();
        if (remoteSpeed() > 0) game.saveFile().saveFloat(cupGameLogic::remoteSpeedKey, remoteSpeed());
        engine::Random::seed(7);
        game.loadScene(sceneNames::CupGame);
        logic = world().findObjectOfType<cupGameLogic>();
        ASSERT_NE(logic, nullptr);
        cat = logic->CupCatAnimator.get();
        cat->setController(catClips());
        camera = logic->cameraMainCam.get();
        basket = logic->setCoinsDrop.get();
        startButton = logic->startButton->getComponent<restartCUPSgame>();
        endScreen = logic->EndUi->getComponent<EndLogicCup>();
        cups = {logic->cup1->getComponent<onTouchCupListener>(),
                logic->cup2->getComponent<onTouchCupListener>(),
                logic->cup3->getComponent<onTouchCupListener>()};
        game.frame();
    }

    // The remote shuffle step written to the save file before the game starts; none by default.
    virtual float remoteSpeed() const { return 0; }

    std::string startText() const { return logic->startButtonText->text(); }
    std::string claimText() const { return logic->claimButtonText->text(); }
    std::string coinsText() const { return endScreen->textIntCoins->text(); }
    static engine::Prefab token(std::string name) {
        return [name](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
            return w.createObject(name, parent);
        };
    }
    static std::shared_ptr<const engine::AnimatorController> catClips() {
        engine::AnimatorController::Builder b;
        b.state("idle", 1, true);
        for (int n = 1; n <= 5; ++n) {
            const std::string i = std::to_string(n);
            b.state("first" + i, firstLength(n)).state("second" + i, secondLength(n)).state("Mix" + i, mixLength(n));
            b.trigger("first" + i).boolParameter("second" + i).boolParameter("mix" + i);
        }
        return b.trigger("restart").build();
    }

    // The clip the cat was last told to play, by its parameter's prefix.
    int chosen(std::string_view prefix) const {
        for (int n = 1; n <= 5; ++n)
            if (cat->getBool(std::string(prefix) + std::to_string(n))) return n;
        return 0;
    }
    // A primary press on the cup, at its screen point.
    void pressCup(int number) {
        const engine::Vector3 at = camera->worldToScreenPoint(cups[static_cast<size_t>(number - 1)]->transform().position());
        game.pointer(engine::InputEvent::Kind::PointerDown, {at.x, at.y});
        game.pointer(engine::InputEvent::Kind::PointerUp, {at.x, at.y});
    }
    // A level from the start button to the moment picking is allowed.
    void shuffle() {
        startButton->callOnClickRestartCupGame();
        runUntil([] { return static_cast<bool>(onTouchCupListener::selectChoiceEnabled); }, 60);
    }
    // A level won or lost, played to the choice that follows it.
    void play(int cup) {
        shuffle();
        pressCup(cup);
        game.advance(cupGameLogic::neutralDelay + logic->setDelay + 1 + kSlack);
    }
    int coinTokens() const { return basket->getCoinAmountInBasket(); }
    int xpTokens() const { return basket->getXpAmountInBasket(); }
};

} // namespace paw::test
