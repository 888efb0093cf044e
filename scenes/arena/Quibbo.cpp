/*
 * Builds the arena scene and holds small helpers for making its parts. buildQuibbo first creates
 * the camera, the two logic objects and the holders, and notes them in one wiring record. The
 * builders for levels, menu, board, creature, falling things and controls then run in turn and
 * connect their own parts through it.
 */
#include "scenes/arena/Quibbo.hpp"

#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/MultiplayerLogic.hpp"
#include "game/arena/cameraMainPlayer.hpp"
#include "scenes/arena/QuibboParts.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

namespace paw::scenes::arena {

namespace {
// Half the view's height in units: with the camera at y 4, the view first spans -10 to 18.
constexpr float kCameraStartSize = 14;
} // namespace

// The controller has one state and no transitions, so code may fire the named triggers while the
// animator stays in idle.
std::shared_ptr<const engine::AnimatorController> triggersOnly(std::initializer_list<const char*> triggers) {
    engine::AnimatorController::Builder builder;
    builder.state("idle", 1, true);
    for (const char* t : triggers)
        builder.trigger(t);
    return builder.build();
}

// The position is relative to the parent, while the size is set on the renderer and leaves the
// object's scale alone.
engine::GameObject& sprite(engine::World& world, std::string name, engine::Transform* parent,
                           std::string picture, engine::Vector2 size, engine::Vector3 at) {
    engine::GameObject& o = world.createObject(std::move(name), parent);
    auto& renderer = o.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(std::move(picture));
    renderer.setSize(size);
    o.transform().setLocalPosition(at);
    return o;
}

engine::GameObject& pinned(engine::GameObject& o, engine::Vector2 anchor) {
    // Both anchors are the same point, so the object keeps its size when its parent is resized. It
    // must have a rect transform.
    o.rectTransform()->setAnchors(anchor, anchor);
    return o;
}

void buildQuibbo(engine::World& world) {
    ArenaWiring wiring;
    engine::GameObject& cameraObject = ui::mainCamera(world);
    auto* camera = cameraObject.getComponent<engine::Camera>();
    camera->setBackgroundColor(ui::kSkyColor);
    camera->setOrthographicSize(kCameraStartSize);
    cameraObject.transform().setPosition({0, 4, -10});
    wiring.camera = &cameraObject.addComponent<cameraMainPlayer>();
    wiring.camera->cameraGet = camera;
    engine::GameObject& listener = world.createObject("AudioListener", &cameraObject.transform());
    // Starts inactive; the round logic gets a pointer to it below.
    listener.setActive(false);

    wiring.rooms = &world.createObject("MultiplayerLogic").addComponent<MultiplayerLogic>();
    wiring.round = &world.createObject("GameLogicMultiplayer").addComponent<GameLogicMultiplayer>();
    wiring.round->audioListenerCamera = &listener;
    wiring.round->cameraMain = wiring.camera;
    wiring.round->playerHolder = &world.createObject("PlayerHolder");
    wiring.round->foodHolder = &world.createObject("FoodHolder");

    // The camera, rooms and round must be in the wiring by now. The record itself is local and
    // ends with this function, so later code may keep the pointers in it but not the record.
    buildLevels(world, *wiring.round);
    buildMenu(world, wiring);
    buildBoard(world, wiring);
    buildCreature(world, wiring);
    buildFalling(wiring);
    buildControls(world, wiring);
}

} // namespace paw::scenes::arena
