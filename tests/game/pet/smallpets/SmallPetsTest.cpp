/*
 * Exercises the small pets' press handling, idle cycle, turning, levelling and rolling, and the
 * ghost wall that makes one of them jump. The fixture builds a reduced pet whose animator writes
 * the states it enters into a shared list, which tests read to see which animation was asked for.
 * Pets are built hidden, so a test activates the root and usually runs a step before using the
 * rig. Some tests then let physics run, while others set velocity or tilt and call lateUpdate
 * themselves to check a single decision.
 */
#include "tests/game/pet/toys/ToyFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/pet/smallpets/moveCato.hpp"
#include "game/pet/smallpets/movePetOnTouch.hpp"

#include <algorithm>
#include <optional>

namespace paw::test {
namespace {

using engine::GameObject;
using engine::Vector2;

// A pet rig as the home builds it: proxy (child 0), body (child 1) and moveCato at child 1/0/0.
struct Pet {
    GameObject* root;
    movePetOnTouch* rig;
    moveCato* cato;
    engine::Rigidbody2D* body;
    GameObject* visual;
};

struct SmallPets : ToyFixture {
    GameObject& pets = world.createObject("PetsItems");
    std::vector<std::string> triggers;

    // Builds the hierarchy that the scripts expect, with the proxy before the body because child
    // order counts. The references tie the two scripts to each other and to the same rigid body.
    Pet pet(const std::string& name, Vector2 at = {0, 5}) {
        GameObject& root = world.createObject(name, &pets.transform());
        // Kept inactive until the test switches it on, so the scripts do not start before their
        // references are set.
        root.setActive(false);
        GameObject& proxy = world.createObject("proxy", &root.transform());
        GameObject& bodyObject = world.createObject("body", &root.transform());
        bodyObject.transform().setPosition(at);
        auto& body = bodyObject.addComponent<engine::Rigidbody2D>();
        bodyObject.addComponent<engine::CircleCollider2D>().setRadius(0.3f);
        GameObject& holder = world.createObject("visualRoot", &bodyObject.transform());
        GameObject& facing = world.createObject("moveCato", &holder.transform());
        GameObject& visual = world.createObject("visual", &facing.transform());
        auto& cato = facing.addComponent<moveCato>();
        auto& rig = proxy.addComponent<movePetOnTouch>();
        cato.movePetonTouchScript = &rig;
        cato.moveThisAlso = &visual;
        cato.petRigidBody = &body;
        rig.moveCatoScript = &cato;
        rig.rigidBody = &body;
        rig.thisTransform = &bodyObject.transform();
        rig.moveThisObject = &bodyObject;
        // Each trigger has a state of the same name, reachable from any state, that falls back to
        // Idle after 0.01 s. Entering it appends the name to the list, so a repeated trigger is
        // recorded again.
        engine::AnimatorController::Builder b;
        b.state("Idle", 1, true).defaultState("Idle");
        for (const char* t :
             {"Walk", "Run", "Clicked", "Idle B", "Idle C", "Swim", "Bounce", "Roll", "Spin", "Munch"})
            b.state(t, 0.01f)
                .onEnter([this](engine::Animator&, const std::string& state) { triggers.push_back(state); })
                .transitionFromAny(t)
                .onTrigger(t)
                .transition(t, "Idle")
                .atEnd();
        auto& animator = visual.addComponent<engine::Animator>(b.build());
        rig.catRootAnimator = &animator;
        return {&root, &rig, &cato, &body, &visual};
    }
};

// A press picks a small pet up only when what it hits is the pet's own press collider ("extra1"):
// the pet's body under another tag, or nothing at all, leaves it where it is.
TEST_F(SmallPets, APressPicksThePetUpOnlyOnItsExtra1Collider) {
    struct Case {
        const char* tag; // of the collider under the finger; null for none
        bool pickedUp;
    };
    for (const Case& c :
         {Case{"extra1", true}, Case{"Body", false}, Case{"Untagged", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.tag ? c.tag : "nothing");
        Pet p = pet(std::string("pet") + (c.tag ? c.tag : "none"), {0, 5});
        p.root->setActive(true);
        // Without gravity the pet stays at (0, 5), the point that the pointer is aimed at below.
        p.body->setGravityScale(0);
        engine::Camera& cam = world.createObject("cam").addComponent<engine::Camera>();
        cam.transform().setPosition({0, 0, -10});
        p.rig->cam = &cam;
        GameObject& bodyObject = *p.rig->moveThisObject;
        if (c.tag)
            bodyObject.setTag(c.tag);
        else
            bodyObject.getComponent<engine::CircleCollider2D>()->setEnabled(false);
        // One step lets the tag or the disabled collider and the pointer take effect before the
        // press is handled.
        steps(1);
        const engine::Vector3 screen = cam.worldToScreenPoint({0, 5, 0});
        pointerTo({screen.x, screen.y});
        steps(1);
        // Drops states entered during start-up, so a "Swim" found later comes from this press.
        triggers.clear();
        p.rig->onMouseDown();
        steps(1);
        EXPECT_EQ(p.rig->isBeingHeld, c.pickedUp);
        EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "Swim") > 0, c.pickedUp);
        // All cases place their pet at the same spot, so this one must go before the next press or
        // it could be hit instead.
        p.root->setActive(false);
        cam.gameObject().setActive(false);
    }
}

TEST_F(SmallPets, PitchesGoByPetNumberAndOtherNumbersKeepTheirs) {
    // An empty optional means that the number has no pitch of its own: 0 and 6 lie just outside
    // the known 1 to 5.
    const std::pair<int, std::optional<float>> table[] = {
        {1, 1.0f}, {2, 1.1f}, {3, 0.9f}, {4, 1.05f}, {5, 0.95f}, {0, std::nullopt}, {6, std::nullopt}};
    for (auto [number, pitch] : table)
        EXPECT_EQ(movePetOnTouch::pitchOf(number), pitch) << number;
}

TEST_F(SmallPets, TheFirstIdleStageWalksRightAndHandsOverAfterFourSeconds) {
    Pet p = pet("Pet 1");
    p.root->setActive(true);
    steps(1);
    // Find a seed whose first draw is 1 for this stage.
    for (uint64_t seed = 0;; ++seed) {
        engine::Random::seed(seed);
        if (engine::Random::range(1, 5) == 1) {
            // Testing the seed used up its first draw, so it is set again and idle1 gets that same
            // 1.
            engine::Random::seed(seed);
            break;
        }
    }
    p.rig->idle1();
    EXPECT_TRUE(p.rig->idleRunning);
    EXPECT_EQ(p.body->velocity().x, 1.5f);
    EXPECT_TRUE(p.rig->isInvoking("idle2"));
    // 3.9 s is just short of the stage's four seconds; the further 0.2 s crosses them, and stage 2
    // then leaves stage 3 pending.
    seconds(3.9f);
    EXPECT_TRUE(p.rig->isInvoking("idle2"));
    seconds(0.2f);
    EXPECT_FALSE(p.rig->isInvoking("idle2")) << "stage 2 ran after 4 s";
    EXPECT_TRUE(p.rig->isInvoking("idle3"));
}

TEST_F(SmallPets, ANewPetFaces125AndTurnsFirstWhenItMovesRightNotAgainWithinHalfASecond) {
    Pet p = pet("Pet 1");
    p.root->setActive(true);
    steps(1);
    EXPECT_EQ(p.cato->turn1, 125);
    p.cato->rotationHandle(moveCato::Left);
    EXPECT_EQ(p.cato->turn1, 125) << "moving left keeps the facing";
    p.body->setVelocity({1.5f, 0});
    p.cato->rotationHandle(moveCato::Right);
    EXPECT_EQ(p.cato->turn1, 0);
    // The turn replaces the speed of 1.5 instead of adding to it.
    EXPECT_EQ(p.body->velocity().x, 1) << "the turn's kick is 1";
    seconds(0.4f);
    p.cato->rotationHandle(moveCato::Left);
    EXPECT_EQ(p.cato->turn1, 0) << "within 0.5 s";
    // Now 0.6 s after the turn. The refused attempt at 0.4 s did not restart the half second, or
    // this one would fail too.
    seconds(0.2f);
    p.cato->rotationHandle(moveCato::Left);
    EXPECT_EQ(p.cato->turn1, 125);
    EXPECT_EQ(p.body->velocity().x, -1);
}

TEST_F(SmallPets, OnTheFloorTiltsFrom45To320LevelBack) {
    Pet p = pet("Pet 1");
    p.root->setActive(true);
    steps(1);
    p.rig->onFloor = true;
    p.body->setGravityScale(0);
    // Both limits count as tilted: 45 and 320 level back, while 44.9 and 320.1, which is 39.9
    // degrees the other way, are left alone.
    for (auto [tilt, levels] : {std::pair{45.0f, true}, {320.0f, true}, {44.9f, false}, {320.1f, false}}) {
        // Clears the flag and the timer that would reset it, so one angle's result cannot leak
        // into the next.
        p.cato->levelBackZ = false;
        p.cato->cancelInvoke("levelBackToFalse");
        p.body->transform().setRotationZ(tilt);
        p.body->setVelocity({});
        p.rig->lateUpdate();
        EXPECT_EQ(p.cato->levelBackZ, levels) << tilt;
    }
}

TEST_F(SmallPets, ARollComesAtTwoSidewaysInTheAirOnTwoDrawsInThreeOnceAFlight) {
    Pet p = pet("Pet 1");
    p.root->setActive(true);
    steps(1);
    p.body->setGravityScale(0);
    // The idle cycle moves the pet and fires animations of its own, which would disturb the set
    // speeds.
    p.rig->cancelIdleInvokes();
    const int flights = 300;
    for (int i = 0; i < flights; ++i) {
        p.rig->startRolling = true;
        p.rig->onFloor = false;
        // Alternates the direction at exactly 2, the lowest speed that counts; 1.99 at the end
        // must not.
        p.body->setVelocity({i % 2 ? 2.0f : -2.0f, 0});
        p.rig->lateUpdate();
        EXPECT_TRUE(p.rig->catoRooll);
        EXPECT_FALSE(p.rig->startRolling) << "once a flight";
        steps(3);
    }
    const auto rolls = std::count(triggers.begin(), triggers.end(), "Roll");
    // Two in three of 300 flights is 200, with 30 allowed either way. The usual spread of such a
    // draw is about 8, so chance alone rarely leaves that band.
    EXPECT_NEAR(static_cast<double>(rolls), flights * 2.0 / 3, flights / 10.0);
    p.rig->catoRooll = false;
    p.rig->onFloor = false;
    p.body->setVelocity({1.99f, 0});
    p.rig->lateUpdate();
    EXPECT_FALSE(p.rig->catoRooll);
}

TEST_F(SmallPets, TheGhostWallJumpsOnlyTheLaterShownPetAndNeverTheLastChild) {
    GameObject& wallObject = wall("ghostWall", {5, 0}, {0.2f, 2}, "Untagged");
    auto& ghost = wallObject.addComponent<catoJumpAndGhostWall>();
    ghost.petsObjects = &pets;
    // Creation order is child order here: the second pet is the later of the two candidates, and
    // "last" is there only to be passed over although it is shown.
    Pet first = pet("Pet 1", {-2, 0.6f});
    Pet second = pet("Pet 2", {2, 0.6f});
    Pet last = pet("last", {0, 0.6f});
    for (Pet* p : {&first, &second, &last})
        p->root->setActive(true);
    ground();
    // Lets the pets settle on the ground, so any upward speed after the jump comes from the
    // impulse.
    seconds(1);
    // A mass of 10 makes the expected speed 650 / 10 = 65. The tolerance of 1 leaves room for
    // gravity over the two steps.
    second.body->setMass(10);
    ghost.jumpAndGhostWall();
    EXPECT_EQ(ghost.activePet.get(), second.root);
    EXPECT_FALSE(wallObject.getComponent<engine::BoxCollider2D>()->enabled());
    steps(2);
    EXPECT_NEAR(second.body->velocity().y, 65, 1) << "an impulse of 650 on a body of mass 10";
    EXPECT_LT(first.body->velocity().y, 0.5f);
    EXPECT_LT(last.body->velocity().y, 0.5f);
    seconds(1.5f);
    EXPECT_TRUE(wallObject.getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(second.rig->idleRunning) << "the idle cycle starts again";
}

TEST_F(SmallPets, WithoutAShownPetTheWallBlinksOffForTwoSeconds) {
    GameObject& wallObject = wall("ghostWall", {5, 0}, {0.2f, 2}, "Untagged");
    auto& ghost = wallObject.addComponent<catoJumpAndGhostWall>();
    ghost.petsObjects = &pets;
    // Neither root is activated, so no pet counts as shown, whether the container itself is hidden
    // or visible. Both rounds must end with the wall back after two seconds, checked at 1.9 s and
    // 2.1 s.
    pet("Pet 1");
    pet("last");
    for (bool petsShown : {false, true}) {
        pets.setActive(petsShown);
        ghost.jumpAndGhostWall();
        EXPECT_EQ(ghost.activePet.get(), nullptr);
        EXPECT_FALSE(wallObject.getComponent<engine::BoxCollider2D>()->enabled());
        seconds(1.9f);
        EXPECT_FALSE(wallObject.getComponent<engine::BoxCollider2D>()->enabled());
        seconds(0.2f);
        EXPECT_TRUE(wallObject.getComponent<engine::BoxCollider2D>()->enabled()) << petsShown;
    }
}

} // namespace
} // namespace paw::test
