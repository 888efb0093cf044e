#pragma once

#include "tests/game/ads/listeners/AdMembersFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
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

// The cup game's table on the first scene's services: the cat's clips with known lengths, three
// cups side by side, the basket, the buttons and the end screen.
struct CupFixture : CupSceneFixture {
    // Clip n of each kind lasts n seconds (first), n + 1 (second), n + 2 (Mix).
    static float firstLength(int n) { return static_cast<float>(n); }
    static float secondLength(int n) { return static_cast<float>(n + 1); }
    static float mixLength(int n) { return static_cast<float>(n + 2); }
    static constexpr float cupStep = 3;

    cupGameLogic* logic = nullptr;
    dropCoinsAndCopy* basket = nullptr;
    restartCUPSgame* startButton = nullptr;
    EndLogicCup* endScreen = nullptr;
    engine::Camera* camera = nullptr;
    engine::Animator* cat = nullptr;
    std::array<onTouchCupListener*, 3> cups{};

    void SetUp() override {
        CupSceneFixture::SetUp();
        if (remoteSpeed() > 0) game.saveFile().saveFloat(cupGameLogic::remoteSpeedKey, remoteSpeed());
        engine::Random::seed(7);
        world().createObject(cupGameLogic::xpCanvas);
        engine::GameObject& cameraObject = world().createObject("Main Camera");
        cameraObject.setTag(std::string(engine::Camera::mainCameraTag));
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.addComponent<engine::Camera>();
        camera->setOrthographicSize(cupGameLogic::cameraSize);

        engine::GameObject& logicObject = world().createObject(std::string(cupGameLogic::objectName));
        logic = &logicObject.addComponent<cupGameLogic>();
        logic->cameraMainCam = camera;
        logic->cameraMainObject = &cameraObject;
        logic->CupCatAnimator = cat = &world().createObject("CupCat").addComponent<engine::Animator>(catClips());
        logic->textCloudy = &text("cloudText");
        logic->startButtonText = &text("startText");
        logic->claimButtonText = &text("claimText");
        logic->lvlText = &text("levelText");
        logic->claimButton = &world().createObject("claimButton");
        logic->MakeAchoice_NextLevel = &world().createObject("MakeAchoice_NextLevel");
        logic->coonObject = &world().createObject("coon");
        logic->coonObject->setActive(false);
        logic->stools = &world().createObject("stools");
        logic->stools->setActive(false);
        logic->coinParent = &world().createObject("barrel");

        engine::GameObject& basketObject = world().createObject("basket");
        basket = &basketObject.addComponent<dropCoinsAndCopy>();
        basket->makeParentToCoins = &world().createObject("coins", &basketObject.transform());
        basket->makeParentToXp = &world().createObject("xps", &basketObject.transform());
        basket->copyThisObjectCoins = token("coinToken");
        basket->copyThisObjectXp = token("xpToken");
        logic->setCoinsDrop = basket;

        const float xs[3] = {0, cupStep, -cupStep};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& cup = world().createObject("cup" + std::to_string(i + 1));
            cup.setTag(std::string(onTouchCupListener::cupTag));
            cup.transform().setLocalPosition({xs[i], 0, 0});
            cup.addComponent<engine::BoxCollider2D>().setSize({2, 2});
            auto& listener = cup.addComponent<onTouchCupListener>();
            listener.cupNumber = i + 1;
            listener.cupMix = &cup;
            listener.cupGameLogicScript = logic;
            cups[static_cast<size_t>(i)] = &listener;
        }
        logic->cup1 = &cups[0]->gameObject();
        logic->cup2 = &cups[1]->gameObject();
        logic->cup3 = &cups[2]->gameObject();

        engine::GameObject& start = world().createObject("startButton");
        startButton = &start.addComponent<restartCUPSgame>();
        startButton->cupGamelogic = logic;
        startButton->ontouchCuplistener = cups[0];
        logic->startButton = &start;

        engine::GameObject& end = world().createObject("EndUi");
        end.setActive(false);
        endScreen = &end.addComponent<EndLogicCup>();
        endScreen->cupGameLogicS = logic;
        endScreen->textIntCoins = &text("coinsText");
        logic->EndUi = &end;
        startButton->endUI = &end;
        game.frame();
    }

    // The remote shuffle step written to the save file before the game starts; none by default.
    virtual float remoteSpeed() const { return 0; }

    engine::Text& text(std::string name) {
        return world().createObject(std::move(name)).addComponent<engine::Text>();
    }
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
