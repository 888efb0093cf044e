/*
 * Checks how the creatures and traps along a course react, mostly by calling their contact
 * handlers directly so that a test decides the exact number and order of contacts. Each case is a
 * plain function that gets a CreatureWorld and sets up just the objects it needs; only the star
 * and raccoon cases build the vehicle. The single test at the end runs the cases from a table,
 * with a new world for each.
 */
#include "tests/game/vehicle/DriveFixture.hpp"

#include "engine/physics/Collision2D.hpp"
#include "game/care/accidents/EndGamePoop.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/vehicle/course/TrapOneLogic.hpp"
#include "game/vehicle/course/chickLogic.hpp"
#include "game/vehicle/course/dogReactionColider.hpp"
#include "game/vehicle/course/racoonSteel.hpp"
#include "game/vehicle/course/starLogic.hpp"

#include <functional>

namespace paw::test {
namespace {

using Drive = Player_Wheel_Motor_V2;

// The empty TestBody makes the fixture a complete type, so a case can have one as an ordinary
// local object instead of through TEST_F.
struct CreatureWorld : DriveFixture {
    void TestBody() override {}

    // Makes a contact by hand, with its last two fields empty. The other object must carry a
    // collider, since the pointer is dereferenced unchecked.
    engine::Collision2D touching(engine::GameObject& other) {
        return {*other.getComponent<engine::Collider2D>(), other, {}, {}};
    }
    // Valid only after build, which makes the floor.
    engine::GameObject& floorObject() { return *world().find("Floor"); }
};

void starGoesAfterThreeFurtherContacts(CreatureWorld& w) {
    w.build(1, 1);
    engine::GameObject& star = w.make("Star", {10, 3});
    auto& body = star.addComponent<engine::Rigidbody2D>();
    body.setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    auto& box = star.addComponent<engine::BoxCollider2D>();
    auto& logic = star.addComponent<starLogic>();
    w.game.frame();
    // The world does not step from here until the collider is off, so the handler sees only the
    // contacts passed to it: one ignored, one that frees the body, then three that count.
    logic.onCollisionEnter2D(w.touching(w.floorObject()));
    EXPECT_EQ(logic.countCol, 0) << "nothing counts before the vehicle";
    logic.onCollisionEnter2D(w.touching(w.body->gameObject()));
    EXPECT_EQ(body.constraints(), engine::RigidbodyConstraints2D::None);
    for (int contact = 1; contact <= 3; ++contact) {
        EXPECT_TRUE(box.enabled()) << "before contact " << contact;
        logic.onCollisionEnter2D(w.touching(w.floorObject()));
    }
    EXPECT_FALSE(box.enabled());
    EXPECT_TRUE(star.activeSelf());
    // The collider goes at the third contact, but the star itself stays active for a while and is
    // gone within 3.1 seconds.
    w.seconds(3.1f);
    EXPECT_FALSE(star.activeSelf());
}

void twoRamTrapFiresRamTwoAtTheThirdDelay(CreatureWorld& w) {
    engine::GameObject& trap = w.make("Trap", {0, 20});
    auto& logic = trap.addComponent<TrapOneLogic>();
    // With two rams the second one waits for delay3 and skips delay2. The delays are 1, 2 and 3
    // seconds, so a look at 2.5 finds only the first ram pushed, and a look at 3.1 finds both.
    logic.numberOfRams = 2;
    logic.delay1 = 1;
    logic.delay2 = 2;
    logic.delay3 = 3;
    logic.force = 5;
    for (size_t i = 0; i < 2; ++i) {
        auto& ram = w.make("Ram", {10.0f * static_cast<float>(i), 20}).addComponent<engine::Rigidbody2D>();
        // Without gravity any speed comes from the push, which lets the waiting ram be compared
        // with exactly 0.
        ram.setGravityScale(0);
        logic.trap[i] = &ram;
    }
    w.game.frame();
    w.seconds(2.5f);
    EXPECT_GT(logic.trap[0]->velocity().y, 0) << "ram 1 at its delay";
    EXPECT_EQ(logic.trap[1]->velocity().y, 0) << "not at the second delay";
    w.seconds(0.6f);
    const engine::Vector2 pushed = logic.trap[1]->velocity();
    EXPECT_GT(pushed.y, 0);
    // Equal parts left and up: the push goes at 45 degrees against positive x.
    EXPECT_FLOAT_EQ(pushed.x, -pushed.y) << "up the course";
}

void chickenRightsItselfByAFifthEachStep(CreatureWorld& w) {
    engine::GameObject& chicken = w.make("Chicken", {0, 20});
    chicken.transform().setRotationZ(90);
    chicken.addComponent<chickLogic>();
    w.game.frame();
    // Each step keeps four fifths of the angle: 90, 72, 57.6, 46.08, 36.86, 29.49. The loop checks
    // each single step, and this running product checks that no error builds up over the five.
    float expected = 90;
    for (int step = 0; step < 5; ++step) {
        const float before = chicken.transform().rotationZ();
        w.steps(1);
        EXPECT_NEAR(chicken.transform().rotationZ(), before * 0.8f, 1e-3) << "step " << step;
        expected *= 0.8f;
    }
    EXPECT_NEAR(chicken.transform().rotationZ(), expected, 1e-2);
    // From 29.49 it takes 13 more steps to get below 2 degrees, so 30 leave room for the chicken
    // to finish and clear doIt.
    w.steps(30);
    EXPECT_LT(std::abs(chicken.transform().rotationZ()), 2) << "it stops within 2 degrees";
    EXPECT_FALSE(chicken.getComponent<chickLogic>()->upright.doIt);
}

void raccoonTakesFuelOnce(CreatureWorld& w) {
    w.build(1, 1);
    engine::GameObject& rider = w.make("Rider", {0, 3}, &w.body->transform());
    rider.addComponent<engine::BoxCollider2D>();
    auto& sensor = rider.addComponent<dogReactionColider>();
    engine::GameObject& raccoon = w.make("Raccoon", {20, 1});
    raccoon.addComponent<racoonSteel>().removThisMuchGas = -10;
    engine::GameObject& middle = w.make("Body", {20, 1}, &raccoon.transform());
    // The sensor is handed the collider of the innermost object, while racoonSteel sits two
    // parents above it, so the reaction has to find its way up the hierarchy.
    engine::GameObject& coon = w.make("Grab", {20, 1}, &middle.transform(), "coon");
    auto& grab = coon.addComponent<engine::BoxCollider2D>();
    grab.setIsTrigger(true);
    w.game.frame();
    // Read after the first frame and with no step afterwards, so driving burns nothing and the
    // difference is the raccoon's alone. The amount is given as -10 and lowers the fuel by 10.
    const float full = Drive::currentFuelTime;
    sensor.onTriggerEnter2D(grab);
    EXPECT_FLOAT_EQ(Drive::currentFuelTime, full - 10);
    sensor.onTriggerEnter2D(grab);
    EXPECT_FLOAT_EQ(Drive::currentFuelTime, full - 10) << "once however often";
}

// At home the chick thrown into the bin goes; anywhere else the bin does nothing with it.
void chickInTheBinActsOnlyAtHome(CreatureWorld& w) {
    for (bool atHome : {true, false}) {
        SCOPED_TRACE(atHome ? "at home" : "elsewhere");
        const std::string scene = atHome ? std::string(sceneNames::MainActivity) : "Elsewhere";
        w.world().registerScene(scene, [](engine::World& world) {
            world.createObject(std::string(EndGamePoop::objectName)).addComponent<EndGamePoop>();
            engine::GameObject& chick = world.createObject("Chick");
            // The order of creation fixes the child indexes used below: the feathers are child 0
            // and the look is child 1.
            chick.addComponent<chickLogic>().featherFx = &world.createObject("Feathers", &chick.transform());
            world.createObject("Look", &chick.transform());
            engine::GameObject& drop = world.createObject("Drop");
            drop.setTag("poopDrop");
            drop.addComponent<engine::BoxCollider2D>().setIsTrigger(true);
        });
        w.game.loadScene(scene);
        // Looked up anew in each pass, because loading the scene replaces the objects of the pass
        // before.
        engine::GameObject* chick = w.world().find("Chick");
        engine::GameObject* bin = w.world().find("trashbin");
        ASSERT_TRUE(chick && bin);
        engine::Transform& parts = chick->transform();
        chick->getComponent<chickLogic>()->onTriggerEnter2D(*w.world().find("Drop")->getComponent<engine::Collider2D>());
        EXPECT_TRUE(parts.getChild(0)->gameObject().activeSelf()) << "the feathers show";
        EXPECT_EQ(parts.getChild(1)->gameObject().activeSelf(), !atHome);
        // At home the bin has a delayed call pending, and the chick is still there until it runs;
        // 1.1 seconds later it is gone. Elsewhere nothing is pending and the chick stays.
        EXPECT_EQ(bin->getComponent<EndGamePoop>()->isInvoking("delayedEndNaughtyItems"), atHome);
        w.game.advance(1.1);
        EXPECT_EQ(w.world().find("Chick") != nullptr, !atHome);
    }
}

TEST(CourseCreatures, EachCreatureReactsToTheVehicleAsItShould) {
    const std::pair<const char*, std::function<void(CreatureWorld&)>> cases[] = {
        {"a star goes after three further contacts", starGoesAfterThreeFurtherContacts},
        {"a two-ram trap fires ram 2 at delay3", twoRamTrapFiresRamTwoAtTheThirdDelay},
        {"a chicken rights itself by a fifth each step", chickenRightsItselfByAFifthEachStep},
        {"the raccoon takes fuel once", raccoonTakesFuelOnce},
        {"the chick in the bin acts only at home", chickInTheBinActsOnlyAtHome},
    };
    for (const auto& [what, run] : cases) {
        SCOPED_TRACE(what);
        CreatureWorld w;
        // GoogleTest calls SetUp only on fixtures it creates itself, so it is called here. It also
        // resets the static floor and bridge flags, which would otherwise carry over from one case
        // to the next.
        w.SetUp();
        run(w);
    }
}

} // namespace
} // namespace paw::test
