#include "scenes/home/garden/HomeGarden.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/contacts/ContactTags.hpp"
#include "game/core/lifecycle/TimerLogicCheckAndSet.hpp"
#include "game/core/lifecycle/timerLogic.hpp"
#include "game/garden/butterCrashLogic.hpp"
#include "game/garden/simpleMoveItem.hpp"
#include "game/garden/sprinklerLogicTouch.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/shelf/itemOnClickLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Color kBedColor{0.45f, 0.3f, 0.18f, 1};
constexpr Color kNoFlowerColor{0.55f, 0.4f, 0.25f, 1};
constexpr Color kToolColor{0.4f, 0.6f, 0.9f, 1};
constexpr Color kHandleColor{1, 1, 1, 0.35f};
// The bed, in garden pixels. The pet stands on it left of the middle, and the item shelf opens
// over its hind legs: no flower may go below the shelf, where an open one would hide it.
constexpr Vector2 kBedSize{1280, 250};
constexpr Vector2 kBedAt{0, -235};
constexpr Vector2 kPetSpotSize{230, 250};
constexpr Vector2 kPetSpotAt{-60, kBedAt.y};
// The butterflies' bounds: thick, so one placed beyond the screen is pushed back in.
constexpr Vector2 kBelowSize{2400, 600};
constexpr Vector2 kBelowAt{0, -410};
constexpr Vector2 kSideSize{600, 1600};
constexpr float kSideX = 930;
constexpr Vector2 kAboveSize{2400, 600};
constexpr Vector2 kAboveAt{0, 640};
constexpr Vector2 kToolSize{120, 90};
// The hand tools come in 500 pixels right of this, right of the pet's head.
constexpr Vector2 kHandToolsAt{-80, 60};
// The colliders held while a flower is carried: the pet's body and the bed's edge.
constexpr Vector2 kPetBodySize{220, 300};
// A new flower (x 0) stands right of the open shelf, the first visit's flower (x -3, 120 pixels to
// the unit) left of it, both clear of the home's button columns; the soil line (y -1) lies high
// enough that the garden's menu row, open on entry, leaves a flower's middle free.
constexpr engine::Vector3 kFlowerOrigin{120, 30, 0};
// The flowers and tools are drawn and pressed in front of the pet, which stands over the bed, and
// behind the home's buttons and shelf.
constexpr int kFrontOfPetOrder = -9;

GameObject& area(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                 std::string tag) {
    GameObject& a = ui::box(world, std::move(name), parent, size, at);
    a.setTag(std::move(tag));
    a.addComponent<engine::BoxCollider2D>().setSize(size);
    return a;
}

// An area drawn as its soil, the near-white picture tinted to the area's colour.
GameObject& shownArea(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                      std::string tag, std::string picture, Color color) {
    GameObject& a = ui::withPicture(area(world, std::move(name), parent, size, at, std::move(tag)), std::move(picture));
    a.getComponent<engine::Image>()->setColor(color);
    return a;
}

void buildBounds(World& world, Transform& garden) {
    shownArea(world, "Floor", garden, kBedSize, kBedAt, "Floor", "Garden/bed", kBedColor);
    shownArea(world, "extra6", garden, kPetSpotSize, kPetSpotAt, "extra6", "Garden/petSpot", kNoFlowerColor);
    GameObject& bounds = world.createUIObject("ButterflyBounds", &garden);
    area(world, "below", bounds.transform(), kBelowSize, kBelowAt, "Floor").addComponent<butterCrashLogic>();
    area(world, "extra1", bounds.transform(), kSideSize, {-kSideX, 0}, "extra1");
    area(world, "extra2", bounds.transform(), kSideSize, {kSideX, 0}, "extra2");
    area(world, "extra3", bounds.transform(), kAboveSize, kAboveAt, "extra3");
}

// A hidden tool that takes the pointer. A water tool carries its drag handle as first child, shown
// in the move mode; the cloud moves by a part that holds it.
GameObject& tool(World& world, std::string name, Transform& garden, float x, int waterTool,
                 bool movedByPart) {
    const Vector2 at{x, 120};
    GameObject& t = movedByPart ? world.createUIObject(name, &garden)
                                : ui::pressable(world, name, garden, kToolSize, at, kToolColor);
    GameObject& moved =
        movedByPart ? ui::pressable(world, "cloudPart", t.transform(), kToolSize, at, kToolColor) : t;
    if (waterTool) {
        GameObject& handle = ui::withPanel(ui::fill(world, "handle", moved.transform()), kHandleColor);
        handle.setTag(std::string(sprinklerLogicTouch::grabTag));
        handle.addComponent<engine::BoxCollider2D>().setSize(kToolSize);
        handle.setActive(false);
        moved.addComponent<sprinklerLogicTouch>().SprinklerType = waterTool;
    }
    t.setActive(false);
    return t;
}

// A hand tool swells when grabbed and shrinks away when it leaves, hidden at the end.
std::shared_ptr<const engine::AnimatorController> handToolStates() {
    using engine::AnimationClip;
    using engine::Vector3;
    engine::AnimatorController::Builder b;
    b.trigger("ok").trigger("out");
    b.state("idle", AnimationClip("idle", 1, true).scale({{0, Vector3::one()}, {1, Vector3::one()}}));
    b.state("ok", AnimationClip("ok", 0.3f)
                      .scale({{0, Vector3::one()}, {0.5f, Vector3{1.15f, 1.15f, 1}}, {1, Vector3::one()}}));
    b.state(
        "out",
        AnimationClip("out", 0.4f).scale({{0, Vector3::one()}, {1, Vector3{0, 0, 1}}}).activeAt(1, false));
    b.defaultState("idle");
    b.transitionFromAny("ok").onTrigger("ok");
    b.transitionFromAny("out").onTrigger("out");
    b.transition("ok", "idle").atEnd();
    return b.build();
}

// A hand tool grabbed by its own collider; its body lets it touch the flowers and butterflies it
// is dragged over. The net's collider is the one butterflies are caught by.
GameObject& handTool(World& world, std::string name, Transform& garden, bool isShowel) {
    GameObject& t = tool(world, std::move(name), garden, 0, 0, false);
    const std::string grabTag = isShowel ? "showel" : std::string(contactTags::Player);
    t.setTag(grabTag);
    auto& body = t.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    auto& box = t.addComponent<engine::BoxCollider2D>();
    box.setSize(kToolSize);
    box.setIsTrigger(true);
    auto& move = t.addComponent<simpleMoveItem>();
    move.isShowel = isShowel;
    move.isNet = !isShowel;
    move.tagObject = grabTag;
    move.moveThisTrans = t.rectTransform();
    move.animator = &t.addComponent<engine::Animator>(handToolStates());
    return t;
}

void buildTools(World& world, GardenLogic& garden, Transform& canvas) {
    // In a row above the flowers, over the pet's back, clear of the left column of buttons.
    garden.sprinkler1 = &tool(world, "sprinkler1", canvas, -430, 600, false);
    garden.sprinkler2 = &tool(world, "sprinkler2", canvas, -290, 601, false);
    garden.sprinkler3 = &tool(world, "sprinkler3", canvas, -150, 602, false);
    garden.sprinkler4 = &tool(world, "sprinkler4", canvas, 10, 603, true);
    Transform& hands = ui::box(world, "handTools", canvas, {0, 0}, kHandToolsAt).transform();
    garden.showel = &handTool(world, "showel", hands, true);
    garden.netcatch = &handTool(world, "netcatch", hands, false);
}

void buildHeldColliders(World& world, GardenLogic& garden, Transform& canvas) {
    GameObject& edge = world.createUIObject("edgeColiderFlower", &canvas);
    auto& line = edge.addComponent<engine::EdgeCollider2D>();
    line.setPoints(
        {{-kBedSize.x / 2, kBedAt.y + kBedSize.y / 2}, {kBedSize.x / 2, kBedAt.y + kBedSize.y / 2}});
    line.setEnabled(false);
    garden.edgeColiderFlower = &line;
    GameObject& dog = world.createUIObject("dogColiderFlower", &canvas);
    auto& body = dog.addComponent<engine::BoxCollider2D>();
    body.setSize(kPetBodySize);
    body.setEnabled(false);
    garden.dogColiderFlower = &body;
}

// Every piece of the home that calls the garden.
void tieToGarden(GardenLogic& garden, MainButtonsLogic& hub, SelectItemsLogic& shelf) {
    hub.gardenLogicS = &garden;
    if (hub.cancelGames) hub.cancelGames->gardenLogicS = &garden;
    if (hub.dogPlayLogicS) hub.dogPlayLogicS->gardenLogicS = &garden;
    shelf.gardenLogicS = &garden;
    if (shelf.itemOnClickLogicS) shelf.itemOnClickLogicS->gardenLogic = &garden;
}
} // namespace

void buildHomeGarden(World& world, MainButtonsLogic& hub, SelectItemsLogic& shelf,
                     coinAnimateGetCoinsLogic& coins, timerLogic& clock, DogReactsToTalk& talk) {
    SwitchHousesLogic& rooms = *hub.switchHousesLogicS;
    Transform& space = rooms.Canvas_Garden->transform();
    auto& garden = rooms.Canvas_Garden->addComponent<GardenLogic>();
    buildBounds(world, space);
    GameObject& front = ui::fill(world, "FrontOfPet", space);
    front.addComponent<engine::Canvas>().setSortingOrder(kFrontOfPetOrder);
    front.getComponent<engine::Canvas>()->setOverrideSorting(true);

    GameObject& flowers = world.createUIObject("FlowerHolder", &front.transform());
    flowers.transform().setLocalPosition(kFlowerOrigin);
    const GardenPrefabTies ties{&garden, &coins, &clock};
    garden.parentGet = &flowers.transform();
    garden.duplicateThis = [ties](World& w, Transform* parent) -> GameObject& {
        return flowerTemplate(w, parent, ties);
    };
    flowerTemplate(world, &flowers.transform(), ties).setActive(false);

    addButterflyFlights();
    GameObject& butterflies = world.createUIObject("ButterflyHolder", &space);
    garden.parentGetBut = &butterflies.transform();
    garden.duplicateThisBut = [](World& w, Transform* parent) -> GameObject& {
        return butterflyTemplate(w, parent);
    };
    butterflyTemplate(world, &butterflies.transform()).setActive(false);

    buildHeldColliders(world, garden, space);
    buildTools(world, garden, front.transform());
    buildFertiliserSelector(world, garden, shelf, space);
    buildGardenTutorial(world, garden, hub, shelf, coins);

    garden.itemSelectorGeneral = shelf.Items_General_NOFF;
    garden.selectItemLogic = &shelf;
    garden.timerEnable = clock.timerLogicCheckAndSet;
    garden.mainBtnLogic = &hub;
    garden.switchHouses = &rooms;
    garden.dogPlayLogicS = hub.dogPlayLogicS;
    garden.dogReactsToTalkS = &talk;
    tieToGarden(garden, hub, shelf);
}

} // namespace paw::scenes::home
