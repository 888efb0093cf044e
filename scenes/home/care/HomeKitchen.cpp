/*
 * Builds feeding and drinking in a play area with its own camera, then hands the parts to the
 * logic that runs them. Chosen items drop into the food box or the drink cup; the bag and the jug
 * have templates for pieces and drops, which fall to the bowl, where one trigger serves both
 * counters. The bag, jug, counters and kitchen logic hold pointers to each other, so the parts are
 * made first, then linked, and hidden last. The hub's kitchen and pet logic and the shelf's item
 * dropper must exist before the call.
 */
#include "scenes/home/care/HomeKitchen.hpp"

#include "scenes/common/UiParts.hpp"
#include "scenes/home/ToyParts.hpp"
#include "scenes/home/pet/HomeSmallPets.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/care/kitchen/dropItemsLogic.hpp"
#include "game/care/kitchen/CountDropsBowl.hpp"
#include "game/care/kitchen/countFood.hpp"
#include "game/care/kitchen/foodLogic.hpp"
#include "game/care/kitchen/waterDrinkLogic.hpp"
#include "game/care/kitchen/waterDropLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/care/kitchen/onAwakeCheckSnack.hpp"
#include "game/care/kitchen/snackLogic.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <initializer_list>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// In front of the pet video (-10), behind the home's buttons.
constexpr int kKitchenOrder = -8;
// With colliders centred on their objects, the bowl's top is at 3.4 + 0.2 = 3.6 and the mouth
// spans 3.65 to 4.15. The trigger thus starts 0.05 above the floor that holds the food; move the
// two together. The mouth is 0.1 narrower than the bowl on either side.
constexpr Vector2 kBowlAt{-9.5f, 3.4f}, kBowlSize{3.2f, 0.4f};
constexpr Vector2 kBowlMouthAt{-9.5f, 3.9f}, kBowlMouthSize{3, 0.5f};
// The box's top is at 3.6 + 0.15 = 3.75, and the drop place has the same x at 10.5, so an item
// falls 6.75 units straight down onto it. A change of x in one needs the same change in the other.
constexpr Vector2 kBoxAt{-18.5f, 3.6f}, kBoxSize{2.6f, 0.3f};
constexpr Vector2 kDropAt{-18.5f, 10.5f};
// The bag rests with its lower edge at 7 - 1 = 6, which is 2.4 above the bowl's top and 2.5 to the
// right of its centre. The jug has the same resting place.
constexpr Vector2 kBagHome{-7, 7}, kBagSize{1.6f, 2};
constexpr Vector2 kJugHome{-7, 7}, kJugSize{1.6f, 1.8f};
constexpr float kPieceSize = 0.3f, kDropSize = 0.2f, kItemUnit = 0.02f;
constexpr Vector2 kHandSize{0.8f, 0.8f};
constexpr Vector2 kTouchLayerSize{1280, 720};
constexpr Vector2 kMarkSize{26, 26};
// Chosen once for the home.
constexpr float kDelayToCall = 0.5f;
constexpr float kItemForce = 2;
constexpr float kExtraTravel = 0.4f;
constexpr float kTimeOutSfx = 0.3f;
constexpr float kLerpSpeed = 1;
constexpr const char* kBowl = "Care/bowl";
constexpr const char* kBox = "Care/foodTray";
constexpr const char* kCup = "Care/cup";
constexpr const char* kBag = "Care/foodBag";
constexpr const char* kPiece = "Care/kibble";
constexpr const char* kJug = "Care/jug";
constexpr const char* kDrop = "Care/waterDrop";
// A dropped item shows the item's own picture once it is named.
constexpr const char* kItem = "Care/kibble";
constexpr Color kClear{0, 0, 0, 0};

// What the helpers need to make an object. The prefabs below copy it whole and are kept by the
// logic after the build returns, so it must hold nothing that lives only during the build; the
// world is held by reference and has to outlive the prefabs.
struct Kitchen {
    engine::World& world;
    ToyKit kit;
    engine::Ref<engine::Camera> cam;
    engine::Ref<Transform> root;
};

// Makes a controller with a single idle state. The triggers and bools are declared so that the
// game logic can set them by name, but no transition is added here, so a new name used by the
// logic also has to be added to the matching list.
std::shared_ptr<const engine::AnimatorController> controller(std::initializer_list<const char*> triggers,
                                                             std::initializer_list<const char*> bools = {}) {
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true);
    for (const char* t : triggers)
        b.trigger(t);
    for (const char* name : bools)
        b.boolParameter(name);
    return b.build();
}

// A world object of the play area with its picture seen through the kitchen camera.
GameObject& shown(const Kitchen& k, std::string name, Transform& parent, Vector2 at, Vector2 size,
                  std::string sprite) {
    GameObject& o = worldObject(k.world, std::move(name), &parent, at);
    spritePicture(k.kit, o, size, std::move(sprite));
    // Relies on spritePicture having put a toyPicture on the object. The picture must be given
    // this camera because the kitchen's objects are seen through it.
    o.getComponent<toyPicture>()->cam = k.cam;
    return o;
}

// A piece of fixed ground: its collider is no trigger and it gets no rigid body, so falling things
// come to rest on it while it stays in place. It hangs directly under the play area's root, so its
// position is in the root's units.
GameObject& solid(const Kitchen& k, std::string name, std::string tag, Vector2 at, Vector2 size,
                  std::string sprite) {
    GameObject& o = shown(k, name, *k.root, at, size, std::move(sprite));
    o.setTag(std::move(tag));
    o.addComponent<engine::BoxCollider2D>().setSize(size);
    return o;
}

// A small falling body: a food piece, a drop or a dropped item.
GameObject& faller(const Kitchen& k, engine::World& w, Transform* parent, const char* name, const char* tag,
                   float size, const char* sprite) {
    // Uses the world and parent handed in by whoever spawns the piece, not the ones in the kit.
    // The body makes it fall, and the circle fits the picture: a 0.3 piece gets a radius of 0.15.
    GameObject& o = w.createObject(name, parent);
    o.setTag(tag);
    o.addComponent<engine::SpriteRenderer>().setSize({size, size});
    o.addComponent<engine::Rigidbody2D>();
    o.addComponent<engine::CircleCollider2D>().setRadius(size / 2);
    spritePicture(k.kit, o, {size, size}, sprite);
    o.getComponent<toyPicture>()->cam = k.cam;
    return o;
}

// The lambda keeps name, tag and sprite as bare pointers and reads them at a later spawn. Pass
// literals or constants; the text of a temporary string would be gone by then.
engine::Prefab fallerFab(const Kitchen& k, const char* name, const char* tag, float size, const char* sprite) {
    return [k, name, tag, size, sprite](engine::World& w, Transform* parent) -> GameObject& {
        return faller(k, w, parent, name, tag, size, sprite);
    };
}

engine::Prefab waterDropFab(const Kitchen& k) {
    return [k](engine::World& w, Transform* parent) -> GameObject& {
        // The temporary string with the tag lives until this call returns, which is long enough
        // because the drop is made and tagged within it. It could not be handed to fallerFab,
        // which keeps the pointer.
        GameObject& drop = faller(k, w, parent, "cupDrop", std::string(CountDropsBowl::dropTag).c_str(),
                                  kDropSize, kDrop);
        // The bowl counts the drop's trigger; the solid part, off once it slid off the pet, is
        // untagged so a drop counts once.
        drop.getComponent<engine::CircleCollider2D>()->setIsTrigger(true);
        // A child, so the solid circle travels with the drop and can be switched off alone,
        // leaving the trigger on the drop itself working.
        GameObject& solidPart = w.createObject("disableThis", &drop.transform());
        auto& solidCollider = solidPart.addComponent<engine::CircleCollider2D>();
        solidCollider.setRadius(kDropSize / 2);
        auto& logic = drop.addComponent<waterDropLogic>();
        logic.dropRigidBody = drop.getComponent<engine::Rigidbody2D>();
        logic.disableThis = &solidCollider;
        return drop;
    };
}

engine::Animator& animated(GameObject& o, std::initializer_list<const char*> triggers,
                           std::initializer_list<const char*> bools = {}) {
    return o.addComponent<engine::Animator>(controller(triggers, bools));
}

// A clear button the size of the screen area that turns a touch anywhere on it into
// onTouchLayerFirst. It starts inactive, since a shown layer would take touches meant for what
// lies behind it.
GameObject& touchLayer(engine::World& world, Transform& canvas, const char* name, kitchenLogic& kitchen) {
    engine::Button& layer = ui::button(world, name, canvas, kTouchLayerSize, {}, kClear, "");
    layer.onClick().addListener(kitchen, [&kitchen] { kitchen.onTouchLayerFirst(); });
    layer.gameObject().setActive(false);
    return layer.gameObject();
}
} // namespace

void buildHomeKitchen(engine::World& world, MainButtonsLogic& hub, SelectItemsLogic& shelf, statsLogic& stats,
                      DogReactsToTalk& talk) {
    // Neither pointer is tested, so the hub must already have its kitchen and pet logic.
    kitchenLogic& kitchen = *hub.kitchenLogicS;
    DogPlayLogic& pet = *hub.dogPlayLogicS;
    const PlayArea area = playArea(world, "Kitchen", kKitchenOrder);
    // Pictures are drawn on the area's canvas while the bodies live under its root; the camera
    // links the two.
    Kitchen k{world, ToyKit{world, area.canvas.transform()}, &area.cam, &area.root};
    Transform& root = area.root;

    // The bowl: its floor holds what lands, the counter's trigger just above it counts.
    GameObject& bowl = solid(k, "bowlfoodwaterfull", "bowl", kBowlAt, kBowlSize, kBowl);
    engine::Animator& bowlAnim = animated(bowl, {"Out"});
    // One trigger object carries both counters, so food pieces and drops meet the same area and
    // have to be told apart by their tags: "foodDrop" for food, CountDropsBowl::dropTag for water.
    // Being a trigger, it lets them pass through to the bowl's floor.
    GameObject& counter = worldObject(world, "CountFood", &root, kBowlMouthAt);
    auto& mouth = counter.addComponent<engine::BoxCollider2D>();
    mouth.setSize(kBowlMouthSize);
    mouth.setIsTrigger(true);
    auto& food = counter.addComponent<countFood>();
    auto& water = counter.addComponent<CountDropsBowl>();

    // The food box and the drink cup the chosen items fall into, and the drop area above them.
    GameObject& box = solid(k, "foodBagSetItemsIn", "Untagged", kBoxAt, kBoxSize, kBox);
    engine::Animator& boxAnim = animated(box, {"in", "out"});
    // Stands at the box's place with the box's size, so the one drop place above serves both.
    GameObject& cup = solid(k, "waterCupSetItemsIn", "Untagged", kBoxAt, kBoxSize, kCup);
    engine::Animator& cupAnim = animated(cup, {"in", "out"}, {"isReseted"});
    // The dropper already belongs to the shelf; here it gets its place, parent and template, and
    // its object is hidden with the kitchen's parts at the end.
    dropItemsLogic& drops = *shelf.dropItemsFoodWater;
    GameObject& dropPlace = worldObject(world, "dropPlace", &root, kDropAt);
    drops.dropPlace = &dropPlace.transform();
    drops.itemsParent = &worldObject(world, "itemsDropped", &root, {}).transform();
    drops.objectToCopy = fallerFab(k, "itemDropped", "Untagged", kItemUnit, kItem);
    drops.force = kItemForce;
    drops.kitchenLogicS = &kitchen;

    // The bag: its home, the picture that moves, the two piece templates lying in it.
    GameObject& bagHome = worldObject(world, "matchTransform", &root, kBagHome);
    GameObject& bagParent = worldObject(world, "foodBagParent", &root, kBagHome);
    GameObject& bag = shown(k, "foodBag", bagParent.transform(), {}, kBagSize, kBag);
    bag.setTag(std::string(foodLogic::bagTag));
    auto& bagCollider = bag.addComponent<engine::BoxCollider2D>();
    bagCollider.setSize(kBagSize);
    bagCollider.setIsTrigger(true);
    engine::Animator& bagAnim = animated(bag, {"in", "Out", "Ok"}, {"Rotate"});
    // Under the root and not under the bag, so whatever is put in it does not follow the bag's
    // movement.
    GameObject& parentFood = worldObject(world, "ParentFood", &root, {});
    // The templates in the bag have a renderer but no body or collider, so they do not fall. From
    // the bag's home this one starts at (-7 - 0.3, 7 + 0.5) = (-7.3, 7.5). The falling copies come
    // from the prefabs below, which share the names food1 and food2.
    GameObject& food1 = worldObject(world, "food1", &bagParent.transform(), {-0.3f, 0.5f});
    food1.addComponent<engine::SpriteRenderer>().setSize({kPieceSize, kPieceSize});
    GameObject& food2 = worldObject(world, "food2", &bagParent.transform(), {0.3f, 0.5f});
    food2.addComponent<engine::SpriteRenderer>().setSize({kPieceSize, kPieceSize});
    auto& bagLogic = bagParent.addComponent<foodLogic>();
    bagLogic.foodBagParent = &bagParent.transform();
    bagLogic.matchTransform = &bagHome.transform();
    bagLogic.ParentFood = &parentFood.transform();
    bagLogic.foodBag = &bagAnim;
    bagLogic.bagCollider = &bagCollider;
    bagLogic.food1 = &food1;
    bagLogic.food2 = &food2;
    bagLogic.food1Fab = fallerFab(k, "food1", "foodDrop", kPieceSize, kPiece);
    bagLogic.food2Fab = fallerFab(k, "food2", "foodDrop", kPieceSize, kPiece);
    // The bag gets both counters, for food and for water, as the jug does below: they share the
    // bowl and its trigger.
    bagLogic.CountFood = &counter;
    bagLogic.bowlfoodwaterfull = &bowl;
    bagLogic.countFoodS = &food;
    bagLogic.countDropsBowlS = &water;
    bagLogic.kitchenLogicS = &kitchen;
    bagLogic.dogReactsToTalk = &talk;
    bagLogic.cam = &area.cam;
    bagLogic.extraTravel = kExtraTravel;
    bagLogic.timeOutSfx = kTimeOutSfx;

    // The jug: its cover, the cup picture that glides to its anchor, and the drops' template.
    GameObject& jug = shown(k, "waterJug", root, kJugHome, kJugSize, kJug);
    jug.setTag(std::string(waterDrinkLogic::jugTag));
    auto& jugCollider = jug.addComponent<engine::BoxCollider2D>();
    jugCollider.setSize(kJugSize);
    jugCollider.setIsTrigger(true);
    // The pivot sits on the jug's upper edge, 1.8 / 2 = 0.9 above its centre, so it follows a
    // change of kJugSize.
    GameObject& cover = worldObject(world, "rotatePivot", &jug.transform(), {0, kJugSize.y / 2});
    engine::Animator& coverAnim = animated(cover, {"Open", "Close"});
    GameObject& cupPicture = worldObject(world, "cupwater", &root, kJugHome);
    engine::Animator& cupPictureAnim = animated(cupPicture, {"Ok", "Back"}, {"Rotate"});
    GameObject& anchor = worldObject(world, "cupAnchor", &root, kJugHome);
    // Only marks and shows the drop in the jug; without a body it does not fall. The drops that do
    // are made by waterDropFab.
    GameObject& dropTemplate = worldObject(world, "cupDrop", &jug.transform(), {});
    dropTemplate.addComponent<engine::SpriteRenderer>().setSize({kDropSize, kDropSize});
    GameObject& parentWater = worldObject(world, "ParentWater", &root, {});
    // While drops can fall, those poured over the pet meet its body.
    playAreaBody(world, root, pet.activateBreedTouchS.get(), parentWater);
    auto& jugLogic = jug.addComponent<waterDrinkLogic>();
    jugLogic.kitchenLogicS = &kitchen;
    jugLogic.countDropsBowl = &water;
    jugLogic.countFoodS = &food;
    jugLogic.dogReactsToTalk = &talk;
    jugLogic.CounterWater = &counter;
    jugLogic.bowlfoodwaterfull = &bowl;
    jugLogic.ParentWater = &parentWater.transform();
    jugLogic.rotatePivot = &coverAnim;
    jugLogic.cupwater = &cupPictureAnim;
    jugLogic.cupDrop = &dropTemplate;
    jugLogic.cupDropFab = waterDropFab(k);
    jugLogic.matchTransform = &anchor.transform();
    jugLogic.jugCollider = &jugCollider;
    jugLogic.cam = &area.cam;
    jugLogic.jugSize = kJugSize;

    // Both counters take this pointer as it comes; nothing here looks through it.
    catoJumpAndGhostWall* smallPets = homeGhostWall(world);
    food.foodCopyFoods = &parentFood.transform();
    food.food1 = &food1;
    food.food2 = &food2;
    food.foodBagParent = &bagParent;
    food.bowl = &bowl;
    food.foodBag = &bagAnim;
    food.bowlAnimator = &bowlAnim;
    food.foodLogicScript = &bagLogic;
    food.kitchenLogicS = &kitchen;
    food.catoJumpGwallScript = smallPets;
    food.dogPlayLogic = &pet;
    food.dogReactsToTalk = &talk;
    // Mind the three cups: this one is the jug, cupAnimator belongs to the "cupwater" picture, and
    // the cup that chosen items fall into is known to the kitchen logic as waterCupSetItemsIn.
    water.cup = &jug;
    water.bowl = &bowl;
    water.cupDrop = &dropTemplate;
    water.cupAnimator = &cupPictureAnim;
    water.bowlAnimator = &bowlAnim;
    water.parentWater = &parentWater.transform();
    water.waterDrinkLogicS = &jugLogic;
    water.kitchenLogicS = &kitchen;
    water.catoJumpGwallScript = smallPets;
    water.dogPlayLogic = &pet;
    water.dogReactsToTalk = &talk;

    // The care hint's hand, in the play area beside the tools it points at.
    GameObject& hand = worldObject(world, "handShowObj", &root, {});
    // The hint moves this child and not its parent, so hiding the parent hides the hand wherever
    // it has got to.
    GameObject& handMove = shown(k, "objectToLerp", hand.transform(), {}, kHandSize, "hand");
    auto& hint = world.createObject("btnInstructions").addComponent<btnInstructionPet>();
    hint.handShowObj = &hand;
    hint.objectToLerp = &handMove.transform();
    hint.objectToLerpAnimator =
        &animated(handMove, {"reset", "food", "water", "flea", "tick", "tooth", "sponge", "wakeup", "loo"});
    // The bag's moving parent is given, not the picture inside it. The mop is added to this same
    // hint by buildHomeLoo.
    hint.foodBag = &bagParent;
    hint.waterJug = &jug;
    hint.lerpSpeed = kLerpSpeed;
    // Both the hint and its hand start switched off, so nothing points at the tools until the hint
    // is turned on.
    hint.setEnabled(false);
    hand.setActive(false);

    kitchen.delayToCall = kDelayToCall;
    kitchen.foodBagSetItemsIn = &boxAnim;
    kitchen.waterCupSetItemsIn = &cupAnim;
    kitchen.bowlMain = &bowlAnim;
    // Both layers call the same handler with no argument, so the kitchen logic cannot learn from
    // the call which of them was touched.
    kitchen.touchLayerFirstFood = &touchLayer(world, area.canvas.transform(), "touchLayerFirstFood", kitchen);
    kitchen.touchLayerFirstWater =
        &touchLayer(world, area.canvas.transform(), "touchLayerFirstWater", kitchen);
    kitchen.foodLogicS = &bagLogic;
    kitchen.waterDrinkLogicS = &jugLogic;
    kitchen.dropItemsLogicS = &drops;
    kitchen.selectItemsLogic = &shelf;
    // buildHomeLoo reads the hint from here without a test, so the kitchen has to be built first.
    kitchen.btnInstructions = &hint;
    kitchen.statsLogicS = &stats;
    kitchen.dogReactsToTalk = &talk;

    // The stopper is optional. It gets the very objects the bag, jug and counters use, so a part
    // replaced above must be replaced here too.
    if (CancelMiniGames* stopper = hub.cancelGames.get()) {
        stopper->cupwater = &cupPicture;
        stopper->bowlfoodwaterfull = &bowl;
        stopper->cupDrop = &dropTemplate;
        stopper->parentWater = &parentWater;
        stopper->parentFood = &parentFood;
        stopper->bowlCount = &counter;
        stopper->foodBagParrent = &bagParent;
        stopper->kitchenLogicS = &kitchen;
    }

    // The snack button and the mark of a snack in hand.
    auto& snack = world.createObject("snackLogic").addComponent<snackLogic>();
    snack.buttonsScript = &hub;
    snack.videoScriptCall = &pet;
    hub.snackLogicS = &snack;
    // Without a snack button there is no mark, but the snack logic is still made and linked. As a
    // child of the button, the mark hides with it.
    if (hub.SnackB_3) {
        GameObject& mark = ui::withPanel(
            ui::box(world, "snackMark", hub.SnackB_3->transform(), kMarkSize, {30, 30}), Color::white());
        mark.addComponent<onAwakeCheckSnack>();
    }

    // The drop template too: the drink's start shows it, and the activity stopper takes it shown
    // for a drink going on.
    for (GameObject* hidden : {&bowl, &counter, &box, &cup, &bagParent, &jug, &cupPicture, &dropTemplate,
                               &parentFood, &parentWater, &drops.gameObject()})
        hidden->setActive(false);
}

} // namespace paw::scenes::home
