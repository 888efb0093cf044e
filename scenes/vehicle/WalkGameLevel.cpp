/*
 * Assembles a vehicle level from its course and registers a scene for each of the nine courses.
 * The wiring struct carries the shared objects from one builder to the next, so the order of calls
 * matters: values, camera and displays first, then vehicles, pedals, ground and pieces, and the
 * intro last. Registration builds nothing; a level is made when its scene's function runs.
 */
#include "scenes/vehicle/WalkGameLevel.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/vehicle/CameraController1.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/OnCreateWalkGame.hpp"
#include "game/vehicle/OnDestroyWalkGame1.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/vehicle/Course.hpp"
#include "scenes/vehicle/CoursePieces.hpp"
#include "scenes/vehicle/CourseScenery.hpp"
#include "scenes/vehicle/LevelControls.hpp"
#include "scenes/vehicle/LevelEnd.hpp"
#include "scenes/vehicle/LevelIntro.hpp"
#include "scenes/vehicle/LevelVehicles.hpp"

#include <string>

namespace paw::scenes::vehicle {

namespace {
constexpr engine::Vector3 kCameraStart{0, 3, -10};
} // namespace

// The level's start and the vehicles come before the pickups, so each fuel can takes this run's
// budget when it starts.
void buildWalkGameLevel(engine::World& world, const Course& course, int level) {
    // Gone when this function returns, so parts must keep the pointers in it and not a reference
    // to it.
    LevelWiring wiring;
    wiring.values = &world.createObject("DefaultVehicleValues").addComponent<DefaultVehicleValues>();
    auto& start =
        world.createObject(std::string(OnCreateWalkGame::objectName)).addComponent<OnCreateWalkGame>();
    start.levelLength = course.levelLength;
    start.timeFor3stars = course.timeFor3stars;
    world.createObject("OnDestroyWalkGame1").addComponent<OnDestroyWalkGame1>();

    engine::GameObject& cameraObject = ui::mainCamera(world);
    cameraObject.transform().setPosition(kCameraStart);
    wiring.camera = cameraObject.getComponent<engine::Camera>();
    wiring.camera->setBackgroundColor(ui::kSkyColor);
    auto& follow = cameraObject.addComponent<CameraController1>();

    // The motors built in the next call take the gauge, coin and road bar pointers, so the
    // displays come first.
    buildDisplays(world, wiring);
    buildVehicles(world, wiring);
    // The start script and the camera's follow script get the same vehicles, which exist from the
    // line above.
    start.Vehicle = follow.Vehicle = wiring.vehicles;
    buildPedals(world, wiring);
    buildGround(world, course);
    engine::Animator& night = buildBackdrop(world, *wiring.camera);
    // buildPieces runs first, as an argument, and returns the finish that the end panel wires; it
    // needs the backdrop's night animator.
    buildLevelEnd(world, wiring, level, buildPieces(world, course, night));
    // Comes last because the intro reads the vehicles and the pedals.
    if (level == 1) buildLevelIntro(world, wiring);
}

void registerWalkGameLevels(engine::World& world) {
    using CourseOf = const Course& (*)();
    // The position in this table sets the level number: the first entry becomes level 1, so new
    // courses belong at the end.
    static constexpr CourseOf courses[] = {courseOfLevel1, courseOfLevel2, courseOfLevel3,
                                           courseOfLevel4, courseOfLevel5, courseOfLevel6,
                                           courseOfLevel7, courseOfLevel8, courseOfLevel9};
    int level = 0;
    for (CourseOf course : courses) {
        ++level;
        // Course and number are captured by value, since the function runs after this loop has
        // moved on.
        world.registerScene(std::string(sceneNames::WalkGameLevel) + std::to_string(level),
                            [course, level](engine::World& w) { buildWalkGameLevel(w, course(), level); });
    }
}

} // namespace paw::scenes::vehicle
