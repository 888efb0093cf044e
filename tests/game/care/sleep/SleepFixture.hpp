#pragma once

#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/care/sleep/sleepWakeUpLogic.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "platform/save/SaveFile.hpp"

#include <array>
#include <string>

namespace paw::test {

// The first breed's home, idling; the bedroom and its sleep within reach.
struct SleepFixture : PetFixture {
    void SetUp() override {
        PetFixture::SetUp();
        readyAs("bordercolli");
    }

    ReturnInfo& hub() { return *ReturnInfo::Instance(); }
    SleepLogic& sleep() { return *world().findObjectOfType<SleepLogic>(); }
    lightSwitchLogic& light() { return *sleep().lightSwitchLogicS; }
    sleepWakeUpLogic& poke() {
        return *pet->activateBreedTouchS->sleepGeneral->getComponent<sleepWakeUpLogic>();
    }
    bool asleep() { return hub().getStatesPet(1) == 1; }
    std::string countdown() { return game.text("/Canvas/showTimeWind/textTime"); }
    float darkness() {
        return world().find("/LightEffect/LightEffect_NOFF")->getComponent<engine::Image>()->color().a;
    }
    // The lamp's light round the bedroom's lamp is shown.
    bool lampLit() { return world().find("lampLight") != nullptr; }

    void toBedroom() {
        rooms().ChangeDirectBedroomHouse();
        game.advance(2);
        runUntil([this] { return pet->isInMainLoop(); }, 2);
    }
    bool pressLight() { return game.tap("lightSwitchBtn"); }
    // Lights out in the bedroom, until the pet lies on its pose and the countdown runs.
    void fallAsleep() {
        toBedroom();
        ASSERT_TRUE(pressLight());
        runUntil([this] { return asleep(); }, 4);
    }
    // The device clock jumps on, and the countdown ticks once.
    void later(double seconds) {
        game.clock().advance(seconds);
        game.advance(1.05);
    }
    void chooseItems(int blanket, int mask) {
        game.saveFile().saveInt("ItemSelected1", blanket);
        game.saveFile().saveInt("ItemSelected0", mask);
    }
    // food, drinks, energy, fun, health, hygiene, all at the same low value.
    void needsAt(int value) {
        for (int id = 1; id <= 6; ++id)
            BetweenScenesSave::Instance()->statsPet[id] = value;
        world().findObjectOfType<statsLogic>()->afterTutorialSetBackStats();
    }
    int need(int id) { return BetweenScenesSave::Instance()->statsPet[id]; }
};

} // namespace paw::test
