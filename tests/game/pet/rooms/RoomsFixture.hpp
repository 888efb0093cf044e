#pragma once

#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "scenes/home/rooms/HomeRooms.hpp"

#include <string>

namespace paw::test {

// The home with its rooms, the pet idling in the living room.
struct RoomsFixture : ButtonsFixture {
    static constexpr float kSetUp = scenes::home::roomTransitionLength;

    SwitchHousesLogic& rooms() { return *hub().switchHousesLogicS; }
    CancelMiniGames& stopper() { return *hub().cancelGames; }
    std::string caption() { return rooms().HouseText->text(); }
    engine::Color roomColour() { return rooms().setCamClearColor->color(); }
    // After the first harvest the garden can be left by the arrows.
    // Signed in on this computer, so no sign-in warning stands over the rooms.
    void harvested() {
        saveFile().saveInt(keys::firstHarvest, 1);
        game.preferences().setInt(CloudGet::signedInPreference, 1);
    }
    void walk(void (SwitchHousesLogic::*arrow)()) {
        (rooms().*arrow)();
        game.advance(kSetUp + kSlack);
    }
    void switchTo(int room) {
        rooms().changeHouseLogic(room, false);
        game.advance(kSetUp + kSlack);
    }
    engine::GameObject& petSurface() { return *stopper().Background_NOFF; }
    engine::GameObject& touchArea() { return *stopper().ChooseBreedHeadBody; }
    platform::SaveFile& saveFile() { return game.saveFile(); }
};

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace paw::test
