/*
 * Plays a hundred crane tries in one game and inspects the scene after every tenth of a second, so
 * a prize squeezed through a solid shape is caught while it happens. The test body presses and
 * advances the game, and the check reads the live transforms and asks the physics world what
 * covers a point. Expectations don't stop a check halfway, and the run ends after the first try
 * that recorded a failure.
 */
#include "tests/game/minigames/crane/CraneFixture.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"

namespace paw::test {
namespace {

struct CraneTries : CraneFixture {
    static constexpr float kBeltTop = 3.5f;
    static constexpr float kBeltLeft = -17, kBeltRight = -6.5f;
    // A spawn resting on the belt may dip by this much: its centre passes anywhere above 3.35.
    static constexpr float kSlop = 0.15f;

    // Where a spawn must never be: under the belt's top while over it, or with its centre inside a
    // finger.
    void checkSpawns(int tryNumber) {
        engine::Transform& spawns = crane().spawnItems->transform();
        engine::PhysicsWorld2D& physics = world().physics();
        for (size_t i = 0; i < spawns.childCount(); ++i) {
            engine::GameObject& s = spawns.getChild(i)->gameObject();
            const engine::Vector2 at = s.transform().position().xy();
            // Half a unit is left out at each end, so a spawn tipping over an edge isn't counted
            // as sunk.
            if (at.x > kBeltLeft + 0.5f && at.x < kBeltRight - 0.5f) {
                EXPECT_GT(at.y, kBeltTop - kSlop) << s.name() << " sank into the belt at try " << tryNumber;
            }
            for (engine::Collider2D* finger : {crane().leftClawPoly.get(), crane().rightClawPoly.get()})
                if (physics.overlapPoint(at, engine::PhysicsWorld2D::allLayers) == finger)
                    ADD_FAILURE() << s.name() << " is inside a finger at try " << tryNumber;
        }
        engine::Transform& prizes = crane().rewardHolder->transform();
        for (size_t i = 0; i < prizes.childCount(); ++i) {
            engine::GameObject& p = prizes.getChild(i)->gameObject();
            if (p.tag() == "Close") {
                EXPECT_GT(p.transform().position().y, 7.0f) << p.name() << " fell through the shelf";
            }
        }
    }
};

TEST_F(CraneTries, AHundredTriesPutNoPrizeThroughAFingerTheBeltOrTheShelf) {
    crane().setGameParameters(boxBuilderGame::testing, 1000, 1, nullptr);
    crane().onClickStartGame();
    game.advance(20); // the belt fills
    int won = 0;
    for (int t = 0; t < 100; ++t) {
        // The flag is read before it is cleared, so a catch is counted at the start of the try
        // after it.
        const bool had = crane().haveReward;
        crane().haveReward = false;
        won += had;
        press();
        for (int i = 0; i < 80; ++i) {
            game.advance(0.1);
            checkSpawns(t);
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(won, 0) << "the claw can catch something";
}

} // namespace
} // namespace paw::test
