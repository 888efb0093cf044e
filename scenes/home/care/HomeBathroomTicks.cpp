/*
 * Builds the tick game: the magnifier finds ticks on the pet, the tweezers pull them off, and the
 * basket takes them in. The tweezers come before the ticks, because each tick carries a joint to
 * the tweezers' body, and the basket's parts come before the logic that points to them. The
 * moveDragTick on the magnifier and the moveDragTickTool on the tweezers share the tick holder,
 * the basket, the polygon over the pet and the pet's touch switch. Both are then given to the
 * bathroom hub. The tools, ticks, basket and burst start inactive.
 */
#include "scenes/home/care/HomeBathroomParts.hpp"
#include "scenes/home/pet/HomeSmallPets.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/CountTicks.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/limitObjectToWalls.hpp"
#include "game/care/bathroom/moveDragTick.hpp"
#include "game/care/bathroom/moveDragTickTool.hpp"
#include "game/care/bathroom/returnCanDisableCollider.hpp"
#include "game/care/bathroom/tickDropPlaySOund.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <array>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kMagnifierAt{-5, 9}, kMagnifierSize{1.6f, 2.2f};
// Relative to the magnifier, so the lens moves along with it.
constexpr Vector2 kGlassAt{0, 0.4f};
constexpr float kGlassSize = 1.3f;
constexpr Vector2 kTweezersAt{-4.5f, 7.5f}, kTweezersSize{0.6f, 2};
constexpr float kTickSize = 0.45f;
// Where the ticks hide on the pet's body.
constexpr std::array<Vector2, moveDragTick::tickCount> kTicksAt{{{-15.5f, 5.5f},
                                                                 {-14, 4.4f},
                                                                 {-12.4f, 6},
                                                                 {-10.8f, 4.6f},
                                                                 {-13.2f, 6.6f},
                                                                 {-11.6f, 5.2f},
                                                                 {-9.6f, 6.2f},
                                                                 {-8.2f, 9.2f}}};
// The basket's children are placed relative to its floor. The floor is 0.3 high and centred on 0,
// so its top is at 0.15.
constexpr Vector2 kBasketAt{-18, 4.6f}, kBasketSize{2.8f, 0.3f};
constexpr Vector2 kBasketSideSize{0.15f, 1.4f};
constexpr Vector2 kBasketMouthAt{0, 0.5f}, kBasketMouthSize{2.6f, 0.7f};
// Covers y from 1.6 to 3.6, clear of the sides, which end at 1.4. A tick let go here is above the
// basket's opening.
constexpr Vector2 kDropZoneAt{0, 2.6f}, kDropZoneSize{3, 2};
constexpr Vector2 kBombSize{1.6f, 1.6f};
constexpr const char* kMagnifier = "Care/magnifier";
constexpr const char* kGlass = "Care/lens";
constexpr const char* kTweezers = "Care/tweezers";
constexpr const char* kTick = "Care/tick";
constexpr const char* kBasketFloor = "Care/basketFloor";
// The basket shows where the ticks are dropped.
constexpr const char* kDropZone = "Care/basket";
constexpr const char* kBomb = "Care/burst";

// Makes one hidden tick with everything it needs for being found, gripped and dropped, but with
// the later stages switched off. The tweezers must already have their body, since the joint is
// connected to it here.
GameObject& tick(const Bathroom& b, GameObject& holder, size_t i, engine::Rigidbody2D& tweezers) {
    GameObject& t = shownPart(b, "tick" + std::to_string(i), &holder.transform(), kTicksAt[i],
                              {kTickSize, kTickSize}, kTick);
    t.setTag(std::string(moveDragTick::tickTag));
    // The picture is told to follow the sprite, and the sprite starts disabled, which keeps the
    // tick hidden until it is found.
    t.getComponent<toyPicture>()->followsSprite = true;
    t.getComponent<engine::SpriteRenderer>()->setEnabled(false);
    // Two colliders for two stages: the box is a trigger and works from the start, while the
    // circle is a solid shape that stays off for now. With a radius of 0.225 the circle just fits
    // the box.
    auto& box = t.addComponent<engine::BoxCollider2D>();
    box.setSize({kTickSize, kTickSize});
    box.setIsTrigger(true);
    auto& circle = t.addComponent<engine::CircleCollider2D>();
    circle.setRadius(kTickSize / 2);
    circle.setEnabled(false);
    withTriggers(t, {"tickIn", "pickedUp", "throw"});
    auto& body = t.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    // Position is frozen as well as rotation, so the tick holds its place on the pet. It cannot be
    // carried or fall before these constraints are lifted.
    body.setConstraints(engine::RigidbodyConstraints2D::FreezePosition |
                        engine::RigidbodyConstraints2D::FreezeRotation);
    // Connected in advance but disabled, so moving the tweezers does not drag the ticks along.
    // Enabling the joint is enough to attach this tick.
    auto& joint = t.addComponent<engine::FixedJoint2D>();
    joint.setConnectedBody(&tweezers);
    joint.setEnabled(false);
    t.addComponent<returnCanDisableCollider>();
    t.addComponent<tickDropPlaySOund>().playWee = "popOutSimpleSfx";
    return t;
}
} // namespace

void buildBathroomTicks(const Bathroom& b) {
    GameObject& magnifier =
        toolPart(b, "magnifyglass", careTools::magnifier.tag, kMagnifierAt, kMagnifierSize, kMagnifier);
    withTriggers(magnifier, {"In", "Neutral", "Out"});
    GameObject& glass =
        shownPart(b, "glass", &magnifier.transform(), kGlassAt, {kGlassSize, kGlassSize}, kGlass);
    // The lens carries the same tag as the magnifier, so code that looks for the tool by tag
    // accepts either object. As a shown part it gets no tool order by itself, and without the next
    // line it could be drawn under what the magnifier passes over.
    glass.setTag(std::string(careTools::magnifier.tag));
    glass.getComponent<engine::SpriteRenderer>()->setSortingOrder(kToolOrder);
    // Only the round lens gets this trigger, with a radius of 0.65; the box made by toolPart
    // covers the whole magnifier, handle included.
    auto& finder = glass.addComponent<engine::CircleCollider2D>();
    finder.setRadius(kGlassSize / 2);
    finder.setIsTrigger(true);
    // Both tools use the same limiting component, and the flag set on it tells which of them it
    // serves.
    auto& glassWall = magnifier.addComponent<limitObjectToWalls>();
    glassWall.moveDragTickIs = true;

    GameObject& tweezers =
        toolPart(b, "ticktool", careTools::tweezers.tag, kTweezersAt, kTweezersSize, kTweezers);
    withTriggers(tweezers, {"In", "Neutral", "Out"});
    tweezers.addComponent<limitObjectToWalls>().tickToolIs = true;

    // The holder stands at the play area's origin, so kTicksAt needs no offset, and one call shows
    // or hides the whole group.
    GameObject& holder = worldObject(b.world, "Ticks", &b.root, {});
    std::array<engine::Ref<GameObject>, moveDragTick::tickCount> ticks;
    for (size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = &tick(b, holder, i, *tweezers.getComponent<engine::Rigidbody2D>());

    GameObject& basket = shownPart(b, "tickbaskets", &b.root, kBasketAt, kBasketSize, kBasketFloor);
    engine::Animator& basketAnim = withTriggers(basket, {"BasketIn", "BasketOut"});
    // Its floor and sides keep the dropped ticks in.
    wall(b.world, "basketFloor", "Untagged", basket.transform(), {}, kBasketSize);
    for (float side : {-1.0f, 1.0f})
        wall(b.world, "basketSide", "Untagged", basket.transform(),
             {side * kBasketSize.x / 2, kBasketSideSize.y / 2}, kBasketSideSize);
    // Counting happens in a separate trigger inside the basket, so the solid floor and sides need
    // no logic of their own.
    GameObject& basketMouth = worldObject(b.world, "basketMouth", &basket.transform(), kBasketMouthAt);
    auto& mouthBox = basketMouth.addComponent<engine::BoxCollider2D>();
    mouthBox.setSize(kBasketMouthSize);
    mouthBox.setIsTrigger(true);
    GameObject& dropZone =
        shownPart(b, "dropCollider", &basket.transform(), kDropZoneAt, kDropZoneSize, kDropZone);
    dropZone.setTag(std::string(moveDragTickTool::dropTag));
    auto& dropBox = dropZone.addComponent<engine::BoxCollider2D>();
    dropBox.setSize(kDropZoneSize);
    dropBox.setIsTrigger(true);
    GameObject& bomb = shownPart(b, "Bomb", &basket.transform(), {0, 1}, kBombSize, kBomb);
    auto& counter = basketMouth.addComponent<CountTicks>();
    counter.basketO = &basketAnim;
    counter.tickTool = &tweezers;
    counter.Bomb = &bomb;
    // The polygon over the pet that the tools switch off while dragged.
    GameObject& wallObject = worldObject(b.world, "disableColider", &b.root, {});
    wallObject.transform().setLocalPosition({0, 0, kZoneZ});
    // From here on this variable hides the helper function of the same name, so further basket
    // walls have to be made above this line.
    auto& wall = wallObject.addComponent<engine::PolygonCollider2D>();
    // A thin strip 5 wide and 0.3 high, given in play area coordinates because its object stands
    // at the origin.
    wall.setPoints({{-15, 2.5f}, {-10, 2.5f}, {-10, 2.8f}, {-15, 2.8f}});
    wall.setIsTrigger(true);

    // Added once the tweezers, ticks and basket exist, because the search hands over to them.
    auto& finding = magnifier.addComponent<moveDragTick>();
    finding.drag.cam = &b.cam;
    finding.btnInstructionPetS = b.hint;
    finding.bathroomLogicS = &b.hub;
    finding.audioSfx = "popOutNiceOne";
    finding.dogReactsToTalk = &b.talk;
    finding.touchDisable = b.pet.touchDisable;
    finding.ticks = ticks;
    finding.disableColider = &wall;
    finding.tickTool = &tweezers;
    finding.TicksAll = &holder;
    finding.Basket = &basket;
    finding.MagnifyGlass = &glass;

    auto& pulling = tweezers.addComponent<moveDragTickTool>();
    pulling.drag.cam = &b.cam;
    pulling.basketRenderer = basket.getComponent<engine::SpriteRenderer>();
    pulling.bathroomLogicS = &b.hub;
    pulling.winSfx = "positiveA";
    pulling.audioPopSfx = "popOutSimpleSfx";
    pulling.touchDisable = b.pet.touchDisable;
    pulling.catoJumpGwallScript = homeGhostWall(b.world);
    // From here the references match those of the search: one holder, one basket and one polygon,
    // so both stages act on the same objects.
    pulling.dogReactsToTalk = &b.talk;
    pulling.TicksTogether = &holder;
    pulling.dropCollider = &dropZone;
    pulling.Bomb = &bomb;
    pulling.basket = &basket;
    pulling.disableColider = &wall;

    b.hub.magnifyGlass = &magnifier;
    b.hub.moveDragTickS = &finding;
    b.hub.moveDragTickToolS = &pulling;
    if (b.hint) b.hint->magnifyGlass = &magnifier;
    if (CancelMiniGames* stopper = b.buttons.cancelGames.get()) {
        stopper->Ticks = &holder;
        stopper->tickbaskets = &basket;
        stopper->ticktool = &tweezers;
        stopper->magnifyglass = &magnifier;
    }
    // The lens, drop zone and basket mouth go with their parents. The burst is switched off by
    // itself, because otherwise it would appear together with the basket.
    for (GameObject* hidden : {&magnifier, &tweezers, &holder, &basket, &bomb})
        hidden->setActive(false);
}

} // namespace paw::scenes::home
