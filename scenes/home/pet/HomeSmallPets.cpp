/*
 * Builds the small pets as physics rigs in the world, together with the floor, side walls and
 * ghost wall that bound them. Each rig pairs a weightless touch proxy, which takes the press, with
 * a heavy body that falls and carries the picture; two logic components, one on each side, refer
 * to each other to keep them together. Sizes are written in hundredths of a world unit and shrunk
 * by the scale of the two root objects. The pets and their group both start inactive, so a pet
 * shows once both its own object and the group are switched on.
 */
#include "scenes/home/pet/HomeSmallPets.hpp"

#include "scenes/common/UiParts.hpp"
#include "scenes/home/ToyParts.hpp"
#include "scenes/home/pet/ApparelPictures.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/pet/smallpets/moveCato.hpp"
#include "game/pet/smallpets/movePetOnTouch.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/apparel/ItemBuyWithCoins.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Hundredths of a world unit, as the room's toys.
constexpr float kUnit = 0.01f;
// After scaling, the floor's top lies at y -3 and the side walls' inner faces at x -8.8 and 8.8.
constexpr float kFloorTop = -300, kSideX = 880, kWallHeight = 900;
// Pet numbers start at 1, so the first stands at -330 + 90 = -240 and the fifth at 120. With a
// radius of 28 a pet at y -250 starts 22 above the floor and drops onto it.
constexpr float kFirstPetX = -330, kPetStep = 90, kPetY = -250;
constexpr float kGhostWallX = -420;
constexpr Vector2 kGhostWallSize{30, 220};
constexpr float kPetMass = 100, kPetRadius = 28, kProxyOffsetY = 10, kProxyDepth = -1;
constexpr Vector2 kPetLook{70, 60};
constexpr float kActSeconds = 0.8f;

std::shared_ptr<const engine::AnimatorController> petStates() {
    engine::AnimatorController::Builder b;
    b.state("Idle", 1, true).defaultState("Idle");
    // Each act is entered by the trigger of its own name from any state, runs 0.8 seconds and
    // falls back to "Idle" by itself, so no trigger is needed to end it.
    for (const char* act :
         {"Walk", "Run", "Clicked", "Idle B", "Idle C", "Swim", "Bounce", "Roll", "Spin", "Munch"})
        b.state(act, kActSeconds).transitionFromAny(act).onTrigger(act).transition(act, "Idle").atEnd();
    return b.build();
}

void smallPet(ToyKit& kit, Transform& pets, int number, activateBreedTouch* rig) {
    const std::string name = "Pet " + std::to_string(number);
    GameObject& root = worldObject(kit.world, name, &pets, {kFirstPetX + kPetStep * number, kPetY});

    GameObject& proxy = worldObject(kit.world, "touchProxy", &root.transform(), {0, kProxyOffsetY});
    // Nearer the camera than the body, so a press finds the proxy first.
    proxy.transform().setLocalPosition({0, kProxyOffsetY, kProxyDepth});
    proxy.setTag(std::string(movePetOnTouch::pressTag));
    auto& carrier = proxy.addComponent<engine::Rigidbody2D>();
    // Without this the proxy would fall away from its pet.
    carrier.setGravityScale(0);
    auto& press = proxy.addComponent<engine::CircleCollider2D>();
    // 34 against the body's 28, so a press slightly beside the pet still counts.
    press.setRadius(kPetRadius + 6);
    // A trigger reports touches but pushes nothing, so the proxy can overlap its own body and the
    // others.
    press.setIsTrigger(true);

    GameObject& bodyObject = worldObject(kit.world, "body", &root.transform(), {});
    bodyObject.setTag("petitem");
    auto& body = bodyObject.addComponent<engine::Rigidbody2D>();
    body.setMass(kPetMass);
    bodyObject.addComponent<engine::CircleCollider2D>().setRadius(kPetRadius);
    // The picture hangs three levels below the body: the facing object with moveCato and the
    // visual with the animator can each be changed without turning the collider.
    GameObject& holder = worldObject(kit.world, "visualRoot", &bodyObject.transform(), {});
    GameObject& facing = worldObject(kit.world, "moveCato", &holder.transform(), {});
    GameObject& visual = worldObject(kit.world, "visual", &facing.transform(), {});
    ui::withPicture(picture(kit, visual, kPetLook, engine::Color::white()),
                    apparelPicture(ItemBuyWithCoins::pets, number));

    auto& cato = facing.addComponent<moveCato>();
    auto& rigLogic = proxy.addComponent<movePetOnTouch>();
    cato.breedTouchLogicS = rig;
    // The two logics point at each other, so both components must exist before either is wired.
    cato.movePetonTouchScript = &rigLogic;
    cato.moveThisAlso = &visual;
    cato.petRigidBody = &body;
    rigLogic.petNumberForPitch = number;
    // One source per sound, so a drop does not cut off a roll that is still playing.
    rigLogic.rollSfx = &proxy.addComponent<platform::AudioSourceComponent>();
    rigLogic.bounceSfx = &proxy.addComponent<platform::AudioSourceComponent>();
    rigLogic.touchSfxPet = &proxy.addComponent<platform::AudioSourceComponent>();
    rigLogic.dropSfxPet = &proxy.addComponent<platform::AudioSourceComponent>();
    rigLogic.moveCatoScript = &cato;
    rigLogic.thisTransform = &bodyObject.transform();
    rigLogic.rigidBody = &body;
    rigLogic.catRootAnimator = &visual.addComponent<engine::Animator>(petStates());
    rigLogic.moveThisObject = &bodyObject;
    // The logic works in world units: 10 * 0.01 = 0.1, the same distance the proxy was placed
    // above the body.
    rigLogic.OffsetY = kProxyOffsetY * kUnit;
    root.setActive(false);
}
} // namespace

GameObject& buildHomeSmallPets(engine::World& world, Transform& petCanvas, DogPlayLogic& pet) {
    // Set by buildHomePet, which has to run first for the pets to know the touch rig.
    activateBreedTouch* rig = pet.activateBreedTouchS.get();
    ToyKit kit{world, petCanvas, rig, nullptr};
    GameObject& pets = world.createObject("PetsItems");
    // Depth keeps its scale of 1, so the proxies' offset of -1 remains a full world unit.
    pets.transform().setLocalScale({kUnit, kUnit, 1});
    // The pets are created in number order, so pet 1 is child 0; code that picks a pet by child
    // index relies on nothing being added before them.
    for (int number = 1; number <= setDogApperalOnStart::petCount; ++number)
        smallPet(kit, pets.transform(), number, rig);
    // Added after the loop so that it comes last and does not shift the pets' indices.
    worldObject(world, "PetsItemsEnd", &pets.transform(), {}).setActive(false);

    GameObject& space = world.createObject("SmallPetsSpace");
    space.transform().setLocalScale({kUnit, kUnit, 1});
    // Walls are placed by their centre: -350 with a height of 100 puts the top at -300. The side
    // walls are moved out by 50 in the same way.
    wall(world, "FloorPets", "Floor", space.transform(), {0, kFloorTop - 50}, {2 * kSideX, 100});
    wall(world, "LeftWallPets", "Untagged", space.transform(), {-kSideX - 50, 0}, {100, kWallHeight});
    wall(world, "RightWallPets", "Untagged", space.transform(), {kSideX + 50, 0}, {100, kWallHeight});
    // The centre lies half its height above the floor, at -300 + 110 = -190, so the wall stands on
    // the floor and reaches up to -80.
    GameObject& ghost = wall(world, "ghostWall", "Untagged", space.transform(),
                             {kGhostWallX, kFloorTop + kGhostWallSize.y / 2}, kGhostWallSize);
    ghost.addComponent<catoJumpAndGhostWall>().petsObjects = &pets;
    pets.setActive(false);
    return pets;
}

// Nothing is active while the home is built, so a lookup by name finds nothing: every root is searched.
catoJumpAndGhostWall* homeGhostWall(const engine::World& world) {
    for (Transform* root : world.rootTransforms())
        if (auto* ghost = root->gameObject().getComponentInChildren<catoJumpAndGhostWall>(true)) return ghost;
    return nullptr;
}

} // namespace paw::scenes::home
