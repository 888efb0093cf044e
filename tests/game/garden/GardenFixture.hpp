#pragma once

#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/Input.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/garden/FlowerLogicSet.hpp"
#include "game/garden/floweTouchLogic.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

#include <vector>

namespace paw::test {

// A returning player in the home who has harvested before, so the garden can be left again and the
// home starts with the player's own bed.
struct GardenFixture : RoomsFixture {
    static constexpr int kGarden = GardenLogic::gardenRoom;
    // Cleared by a fixture of a player who never harvested, before the home starts.
    bool harvestedBefore = true;

    void SetUp() override {
        if (harvestedBefore) harvested();
        RoomsFixture::SetUp();
    }
    void TearDown() override {
        GardenLogic::moveFlower = false;
        GardenLogic::moveSprinkler = false;
        RoomsFixture::TearDown();
    }
    GardenLogic& garden() { return *hub().gardenLogicS; }
    engine::Transform& flowers() { return *garden().parentGet; }
    engine::Transform& butterflies() { return *garden().parentGetBut; }
    ReturnInfo& info() { return *ReturnInfo::Instance(); }
    // The touch component of the newest flower copy.
    floweTouchLogic& newestFlower() {
        return *garden().newFlower->getComponent<FlowerLogicSet>()->floweTouchLogicS;
    }
    void pointer(engine::InputEvent::Kind kind, engine::Vector2 at) { game.pointer(kind, at); }
    engine::Vector2 screenOf(const engine::GameObject& o) { return engine::UiQuery::screenCenterOf(o); }
    // The flower button as the player presses it: the shelf opens and the garden's menu row, which
    // stands over the bed, closes in 0.35 s.
    void pressFlowerButton() {
        garden().onFlowerBtnClick();
        game.advance(0.5);
    }
};

} // namespace paw::test
