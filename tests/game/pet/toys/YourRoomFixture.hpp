#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

namespace paw::test {

// Your room as the home builds it, its toys' world switched on.
struct YourRoomFixture : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
        room().toysWorld->setActive(true);
    }
    YourRoomLogic& room() {
        return *game.world()
                    .find(sceneObjects::ButtonsScript)
                    ->getComponent<MainButtonsLogic>()
                    ->yourRoomLogicS;
    }
};

} // namespace paw::test
