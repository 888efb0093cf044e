/*
 * Opens the kitchen's food and water games in the home and drives them with a pointer in scene
 * coordinates. Tests can play through the kitchen's camera with down, move and up, or skip the
 * physics and hand a contact straight to a bowl's counter with tagged and land. The accessors go
 * through the kitchenLogic found in SetUp, so a derived SetUp has to call this one first.
 */
#pragma once

#include "tests/game/care/HomePanelFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/objects/Input.hpp"
#include "game/care/kitchen/dropItemsLogic.hpp"
#include "game/care/kitchen/CountDropsBowl.hpp"
#include "game/care/kitchen/countFood.hpp"
#include "game/care/kitchen/foodLogic.hpp"
#include "game/care/kitchen/waterDrinkLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

namespace paw::test {

// The home with its kitchen found; the pointer is driven through the kitchen's own camera.
struct KitchenFixture : HomePanelFixture {
    kitchenLogic* kitchen = nullptr;

    void SetUp() override {
        HomePanelFixture::SetUp();
        kitchen = game.world().findObjectOfType<kitchenLogic>();
        ASSERT_NE(kitchen, nullptr);
        // A fatal failure in SetUp keeps the test body from running, so bag() needs no check of
        // its own.
        ASSERT_NE(kitchen->foodLogicS.get(), nullptr);
    }

    foodLogic& bag() { return *kitchen->foodLogicS; }
    waterDrinkLogic& jug() { return *kitchen->waterDrinkLogicS; }
    dropItemsLogic& drops() { return *kitchen->dropItemsLogicS; }
    countFood& foodCounter() { return *bag().countFoodS; }
    CountDropsBowl& waterCounter() { return *bag().countDropsBowlS; }
    engine::Camera& cam() { return *bag().cam; }

    void openFood() {
        kitchen->onFoodBtnClick();
        // The panel opens through a delayed call, and the extra 0.05 s carries the clock past it.
        game.advance(kitchen->delayToCall + 0.05);
    }
    void openWater() {
        kitchen->onWaterBtnClick();
        game.advance(kitchen->delayToCall + 0.05);
    }
    void pointer(engine::InputEvent::Kind kind, engine::Vector3 at) {
        // Input events carry screen positions, so the scene point is projected through the camera
        // the bag uses.
        const engine::Vector3 s = cam().worldToScreenPoint(at);
        engine::InputEvent e{kind, 0, {s.x, s.y}, {}, true};
        game.world().input().push(e);
        // A frame for each event, so a press is handled before the move or release that follows.
        game.frame();
    }
    void down(engine::Vector3 at) { pointer(engine::InputEvent::Kind::PointerDown, at); }
    void move(engine::Vector3 at) { pointer(engine::InputEvent::Kind::PointerMove, at); }
    void up(engine::Vector3 at) { pointer(engine::InputEvent::Kind::PointerUp, at); }

    // A body with that tag, for handing the bowl's counters a contact.
    engine::Collider2D& tagged(const char* tag) {
        engine::GameObject& o = game.world().createObject(tag);
        o.setTag(tag);
        // Placed far off, so that it touches nothing by itself and the only contacts are those
        // given by land.
        o.transform().setPosition({100, 100, 0});
        return o.addComponent<engine::CircleCollider2D>();
    }
    // Calls the handler directly with the same piece each time and no exit in between.
    void land(engine::Component& counter, engine::Collider2D& piece, int times) {
        for (int i = 0; i < times; ++i)
            counter.onTriggerEnter2D(piece);
    }
    // An empty parent counts as having no children.
    size_t childrenOf(const engine::Ref<engine::Transform>& parent) {
        return parent ? parent->childCount() : 0;
    }
};

} // namespace paw::test
