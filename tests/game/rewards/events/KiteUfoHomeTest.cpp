/*
 * Takes the kite and the UFO off the toy shelf in your room and lets game time run, so the toys
 * are tested with the bodies, joints and forces the room gives them. The kite is left to its gusts
 * and then measured against its rock. After that, key events go through the world's input queue,
 * and the UFO is read for its thrust flags, its right emitter and its height. Both toys share one
 * test and one clock, so the later readings depend on the waits before them.
 */
#include "tests/game/pet/toys/YourRoomFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/objects/Input.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "game/rewards/events/UfoLogic.hpp"
#include "game/rewards/events/kiteLogic.hpp"

#include <cmath>

namespace paw::test {
namespace {

// Your room's kite and UFO as the home builds them, out of the toy shelf.
struct RoomKiteUfo : YourRoomFixture {
    void key(engine::InputEvent::Kind kind, std::string_view name) {
        game.world().input().push({kind, 0, {}, std::string(name), true});
    }
    // How far the kite's end of the string is from the rock's.
    static float stringGap(const kiteLogic& kite) {
        const auto& string = *kite.rockBody->gameObject().getComponent<engine::HingeJoint2D>();
        // Each anchor is an offset in its own body's frame, so it is turned into world axes before
        // the body's position is added. An offset of (0.3, 0.4) between the two ends gives a gap
        // of 0.5.
        const engine::Vector2 d =
            kite.rockBody->position() + toyDrag::inBodyFrame(*kite.rockBody, string.anchor()) -
            kite.kiteBody->position() - toyDrag::inBodyFrame(*kite.kiteBody, string.connectedAnchor());
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
};

TEST_F(RoomKiteUfo, TheKiteRidesTheGustsOnItsStringAndTheShiftKeysFlyTheUfo) {
    room().onItemSelectorActivateToy(kiteLogic::toyID);
    room().onItemSelectorActivateToy(UfoLogic::toyID);
    auto& kite = *room().toy_8kite->getComponent<kiteLogic>();
    auto& ufo = *room().toy_11ufo->getComponent<UfoLogic>();
    // With a force of zero the lift checks further down would fail for want of data, so the test
    // stops here instead.
    ASSERT_GT(kite.force, 0);
    ASSERT_GT(ufo.forceThrust, 0);
    game.advance(0.1);
    EXPECT_TRUE(kite.startAddingForce) << "the first gust at its first frame";
    game.advance(20);
    EXPECT_LT(stringGap(kite), 0.05f) << "the string holds";
    EXPECT_GT(kite.kiteBody->position().y, kite.rockBody->position().y) << "the wind keeps it up";

    game.advance(4); // the UFO has sunk to the floor
    // The height gained is measured from this resting height, so the test needs no number for the
    // floor.
    const float low = ufo.ufoBody->position().y;
    key(engine::InputEvent::Kind::KeyDown, UfoLogic::rightShiftKey);
    game.advance(0.1);
    key(engine::InputEvent::Kind::KeyDown, UfoLogic::leftShiftKey);
    game.advance(1.5);
    EXPECT_TRUE(ufo.forceR);
    EXPECT_TRUE(ufo.forceL);
    EXPECT_TRUE(ufo.emitterR->isPlaying());
    EXPECT_GT(ufo.ufoBody->position().y, low + 0.3f) << "both rockets lift it";
    key(engine::InputEvent::Kind::KeyUp, UfoLogic::rightShiftKey);
    key(engine::InputEvent::Kind::KeyUp, UfoLogic::leftShiftKey);
    game.advance(0.1);
    EXPECT_FALSE(ufo.forceR);
    EXPECT_FALSE(ufo.forceL);
    EXPECT_FALSE(ufo.emitterR->isPlaying());
}

} // namespace
} // namespace paw::test
