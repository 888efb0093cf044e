#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/LevelQuibboFab.hpp"
#include "game/arena/pointAwayFabsWall.hpp"
#include "scenes/arena/QuibboParts.hpp"
#include "scenes/common/Palette.hpp"

#include <string>

namespace paw::scenes::arena {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::World;

constexpr float kFloorTop = -0.5f; // a ball of size 1 at the origin stands on it
constexpr float kFloorDepth = 40;  // deep enough that no sky shows below it
constexpr float kWallHeight = 60;
constexpr float kWallThickness = 2;
// The parachute meets the floor's trigger as its ball comes down on the floor.
constexpr float kParachuteTriggerHeight = 1.5f;
constexpr float kLobbyHalfWidth = 8;
constexpr float kLevelHalfWidths[] = {30, 40, 50};
// The first level's wall triggers stand at its walls; the others' move at their first frame.
constexpr bool kStationaryWalls[] = {true, false, false};
constexpr float kWallTriggerWidth = 2;

void solid(GameObject& o, engine::Vector2 size) {
    o.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    o.addComponent<engine::BoxCollider2D>().setSize(size);
}

// A floor from wall to wall, tagged "Floor", with the trigger the parachutes land in.
void floor(World& world, Transform& level, float halfWidth) {
    const engine::Vector2 size{halfWidth * 2, kFloorDepth};
    GameObject& ground =
        sprite(world, "Floor", &level, "arena/ground", size, {0, kFloorTop - kFloorDepth / 2, 0});
    ground.getComponent<engine::SpriteRenderer>()->setColor(ui::kGreenColor);
    ground.setTag("Floor");
    solid(ground, size);
}

void parachuteTrigger(World& world, Transform& level, float halfWidth) {
    GameObject& trigger = world.createObject("FloorTrigger", &level);
    trigger.setTag("Floor");
    trigger.transform().setLocalPosition({0, kFloorTop + kParachuteTriggerHeight / 2, 0});
    trigger.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    auto& zone = trigger.addComponent<engine::BoxCollider2D>();
    zone.setSize({halfWidth * 2, kParachuteTriggerHeight});
    zone.setIsTrigger(true);
}

// Inside each wall a trigger that turns bots back and ends mega rocks; a moving one starts off
// its place at its first frame.
void wallTriggers(World& world, Transform& level, float halfWidth, bool stationary) {
    for (float side : {-1.0f, 1.0f}) {
        GameObject& trigger = world.createObject(side < 0 ? "WallTriggerLeft" : "WallTriggerRight", &level);
        trigger.transform().setLocalPosition(
            {side * (halfWidth - kWallTriggerWidth / 2), kFloorTop + kWallHeight / 2, 0});
        auto& zone = trigger.addComponent<engine::BoxCollider2D>();
        zone.setSize({kWallTriggerWidth, kWallHeight});
        zone.setIsTrigger(true);
        auto& wall = trigger.addComponent<pointAwayFabsWall>();
        wall.isLeft = side < 0;
        wall.isStationary = stationary;
    }
}

// Children in the order the round reads them: 0 points holder, 1 floor, 2 wall markers.
GameObject& level(World& world, Transform* parent, int n) {
    const float halfWidth = kLevelHalfWidths[n - 1];
    GameObject& root = world.createObject("Level" + std::to_string(n), parent);
    root.addComponent<LevelQuibboFab>();
    world.createObject("PointsHolder", &root.transform());
    floor(world, root.transform(), halfWidth);
    GameObject& markers = world.createObject("WallMarkers", &root.transform());
    for (float side : {-1.0f, 1.0f}) {
        const engine::Vector2 size{kWallThickness, kWallHeight};
        GameObject& wall =
            sprite(world, side < 0 ? "WallLeft" : "WallRight", &markers.transform(), "arena/wall", size,
                   {side * (halfWidth + kWallThickness / 2), kFloorTop + kWallHeight / 2, 0});
        solid(wall, size);
    }
    parachuteTrigger(world, root.transform(), halfWidth);
    wallTriggers(world, root.transform(), halfWidth, kStationaryWalls[n - 1]);
    return root;
}
} // namespace

void buildLevels(World& world, GameLogicMultiplayer& round) {
    GameObject& parent = world.createObject("LevelParent");
    round.LevelParent = &parent;
    GameObject& lobby = world.createObject("LobbyLevel", &parent.transform());
    floor(world, lobby.transform(), kLobbyHalfWidth);
    parachuteTrigger(world, lobby.transform(), kLobbyHalfWidth);
    round.level1 = [](World& w, Transform* p) -> GameObject& { return level(w, p, 1); };
    round.level2 = [](World& w, Transform* p) -> GameObject& { return level(w, p, 2); };
    round.level3 = [](World& w, Transform* p) -> GameObject& { return level(w, p, 3); };
}

} // namespace paw::scenes::arena
