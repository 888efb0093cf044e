/*
 * Sets up the home's tutorial: the pointing hand, the help line and a holder that maps names to
 * objects of the home, for the tutorial steps to use. It works in one pass over a home that is
 * already built. The hand is made first and given to the hub, the kitchen and the pet; then the
 * holder is filled, first by searching the world for a fixed list of names and after that from the
 * pointers the hub holds. Optional pieces that are absent are passed over, and an object created
 * afterwards is not picked up here. The steps are registered at the very end.
 */
#include "scenes/home/guide/HomeGuide.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/moveTooth.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/guide/help/HelpSystem.hpp"
#include "game/guide/steps/TutorialSteps.hpp"
#include "game/guide/steps/TutorialStepsHome.hpp"
#include "game/guide/tutorial/referencesForTutorial.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/texts/widgets/home/translateTripleBtn.hpp"

#include <array>
#include <string_view>

namespace paw::scenes::home {

using engine::AnimatorController;
using engine::GameObject;

namespace {
constexpr int handOrder = 30;
// Put on the drawn child alone, so the root that carries the logic keeps its own scale.
constexpr float handScale = 1.2f;

// The objects of the home the tutorial steps name, looked up by these names.
constexpr std::array<std::string_view, 41> referenceFields{"ChooseBreedHeadBody",
                                                           "DogReactsToTalk",
                                                           "Video_LOGIC",
                                                           "ButtonsScript",
                                                           "TUTORIAL_Hand",
                                                           "TripleButtonSettings",
                                                           "cameraButton",
                                                           "SpeakButton",
                                                           "ActivitiesButton",
                                                           "CoinsAnimate",
                                                           "RightHouse",
                                                           "SwitchHouses_GLOBAL",
                                                           "DogSayHolder",
                                                           "foodBagSetItemsIn_NOFF",
                                                           "toothbrush_NOFF",
                                                           "ActionButtonNEW",
                                                           "SelectItemsGeneral",
                                                           "Store_Drinks_NOFF",
                                                           "waterSetItemsIn_NOFF",
                                                           "Close_BtnClip",
                                                           "LightSwitch",
                                                           "TitleBonus",
                                                           "OnCreate",
                                                           "OK_ACCEPT",
                                                           "CloseBtnTripple",
                                                           "BallH",
                                                           "FoodB_2",
                                                           "ToothB_1",
                                                           "SevenDayRewardBtn",
                                                           "FleeB_1",
                                                           "WaterB_1",
                                                           "SnackB_3",
                                                           "WatchAnAdd_NOFF",
                                                           "YesAddsSnack",
                                                           "BtnClose_Ads",
                                                           "itemsSelector",
                                                           "BuyMoreCoins",
                                                           "activateBreedTouchS",
                                                           "DogReactsToTalkS",
                                                           "mainButtonsLogicS",
                                                           "statsLogicS"};

// The hand's gestures; "out" plays its exit and then hides the hand.
std::shared_ptr<const AnimatorController> handController() {
    // Built at the first call; later calls return the same const controller. Calls in the chain
    // apply to the state or transition named just before them: deactivateAtEnd belongs to "out",
    // and atEnd to the step from click to idle. A click lasts 0.4 seconds and falls back to idle.
    // After "out" has run its 0.3 seconds the object is inactive and has to be activated again
    // before the hand can show.
    static const auto controller = AnimatorController::Builder()
                                       .state("idle", 1, true)
                                       .state("click", 0.4f)
                                       .state("out", 0.3f)
                                       .deactivateAtEnd()
                                       .trigger("left")
                                       .trigger("right")
                                       .trigger("down")
                                       .trigger("action")
                                       .transitionFromAny("click")
                                       .onTrigger("click")
                                       .transition("click", "idle")
                                       .atEnd()
                                       .transitionFromAny("out")
                                       .onTrigger("out")
                                       .build();
    return controller;
}

// The logic sits on the root, which stays active, and the sprite and animator on a child that
// starts hidden, so the tutorial logic is not switched off together with the picture. The hub's
// buttons and ribbon are copied into the hand here, so they must be set on the hub before this
// runs.
tutorialLogic& buildHand(engine::World& world, MainButtonsLogic& hub) {
    GameObject& root = world.createObject("TUTORIAL_Hand");
    auto& hand = root.addComponent<tutorialLogic>();
    GameObject& animated = world.createObject("handTut", &root.transform());
    animated.transform().setLocalScale({handScale, handScale, 1});
    auto& sprite = animated.addComponent<engine::SpriteRenderer>();
    sprite.setSprite("hand");
    sprite.setSortingOrder(handOrder);
    hand.spriteHand = &sprite;
    // Because the animator is on the child, the object that "out" deactivates is handTut and not
    // the root with tutorialLogic.
    hand.handAnimator = &animated.addComponent<engine::Animator>(handController());
    animated.setActive(false);
    hand.mainButtonsLogic = &hub;
    hand.ribbonInfo = hub.helperRibbon;
    hand.button3 = hub.trippleButton;
    hand.button6 = hub.PlayGamesB;
    hand.activitesButton = hub.activitesBtn;
    // The list holds the addresses of the hub's fields, and testing what each points to skips the
    // buttons this home lacks. With no camera button, for example, nine of the ten go in. A button
    // given to the hub later is not added to lockedButtons here.
    for (const auto* button :
         {&hub.ActionButton, &hub.trippleButton, &hub.PlayGamesB, &hub.activitesBtn, &hub.cameraBtn,
          &hub.talkBtn, &hub.ShopBtnT, &hub.MemoriesBtnT, &hub.DogChoiceBtnT, &hub.SettingsBtnT})
        if (*button) hand.lockedButtons.push_back(*button);
    return hand;
}

// Links the picture that a toyPicture shows, not the holder itself. If the holder is null, has no
// toyPicture or has one without a picture, nothing is linked, and whatever the search by name
// found for that field stays.
void linkPicture(referencesForTutorial& references, std::string field, engine::Animator* holder) {
    if (!holder) return;
    if (auto* look = holder->gameObject().getComponent<toyPicture>(); look && look->picture)
        references.link(std::move(field), look->picture.get());
}

// What the teeth, ball and drinks steps point at (the snack offer links its own, built later).
void linkCareObjects(referencesForTutorial& references, MainButtonsLogic& hub) {
    // These two buttons are fields of the hub itself; the objects below are reached through other
    // logic, and each pointer on the way is tested first.
    references.link("ActionButtonNEW", hub.ActionButton.get());
    references.link("SevenDayRewardBtn", hub.dailyRewardBtn.get());
    // The brush is the object that carries moveToothS, so both the bathroom and its brush must
    // exist.
    if (bathroomLogic* bathroom = hub.BathroomLogicS.get(); bathroom && bathroom->moveToothS)
        references.link("toothbrush_NOFF", &bathroom->moveToothS->gameObject());
    if (ballChoice* balls = hub.ballChoiceS.get()) references.link("BallH", balls->BallH.get());
    // The way leads from the hub to the kitchen, the shelf, the store and its drinks window. A
    // null on the way makes the pointers after it null too, while links made before it remain:
    // with a shelf but no store, SelectItemsGeneral is linked and the drinks are not.
    SelectItemsLogic* shelf = hub.kitchenLogicS ? hub.kitchenLogicS->selectItemsLogic.get() : nullptr;
    if (shelf) references.link("SelectItemsGeneral", &shelf->gameObject());
    if (StoreGeneralLogic* store = shelf ? shelf->storeGeneralLogicS.get() : nullptr;
        store && store->storeDrinks_NOFF) {
        GameObject& drinks = *store->storeDrinks_NOFF;
        references.link("Store_Drinks_NOFF", &drinks);
        // Searched under the drinks window, so a "closeBtn" of some other window cannot be taken
        // instead. CloseStoreDrinks is not among referenceFields, so this is the one place here
        // that links it.
        if (engine::Transform* close = drinks.transform().find("closeBtn"))
            references.link("CloseStoreDrinks", &close->gameObject());
    }
}

// What the farewell steps and the end use: the video pet and its touch areas, its speech cloud and the
// menu window's close.
void linkFarewellObjects(referencesForTutorial& references, MainButtonsLogic& hub,
                         engine::Transform& canvas) {
    // Without a pet both of its links are left out, but the cloud and the menu below are still
    // handled, as they do not depend on it.
    if (DogPlayLogic* pet = hub.dogPlayLogicS.get()) {
        references.link("Video_LOGIC", &pet->gameObject());
        // The touch rig holding the head and body areas stands on the pet, where Zaru flies to talk
        // about it.
        if (pet->activateBreedTouchS)
            references.link("ChooseBreedHeadBody", &pet->activateBreedTouchS->gameObject());
    }
    if (engine::Transform* cloud = canvas.find("DogSayHolder"))
        references.link("DogSayHolder", &cloud->gameObject());
    // The window is known to the translateTripleBtn component on the button, not to the hub. If
    // the button, the component, the window or its close button is missing, no link is made here.
    auto* menu = hub.trippleButton ? hub.trippleButton->getComponent<translateTripleBtn>() : nullptr;
    if (menu && menu->WindowSlideInTripple_NOFF)
        if (engine::Transform* close = menu->WindowSlideInTripple_NOFF->transform().find("CloseBtnTripple"))
            references.link("CloseBtnTripple", &close->gameObject());
}
} // namespace

// Needs a hub whose kitchenLogicS and dogPlayLogicS are set, as both are used without a test; the
// rooms and the naming window may be absent. A second call would create a second hand and a second
// holder.
void buildHomeGuide(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub) {
    tutorialLogic& hand = buildHand(world, hub);
    hub.tutorialLogicS = &hand;
    // The kitchen and the pet are built first, when there is no hand to find yet.
    hub.kitchenLogicS->tutorialLogicS = &hand;
    hub.dogPlayLogicS->tutorialLogicS = &hand;

    // The text is added before HelpSystem, whose textHelp takes the Text component found on the
    // same object. The line starts empty and hidden.
    GameObject& help = ui::withText(ui::box(world, "helpSystem", canvas, {700, 60}, {0, -120}), "", 26);
    auto& helpLine = help.addComponent<HelpSystem>();
    helpLine.textHelp = help.getComponent<engine::Text>();
    help.setActive(false);
    if (hub.switchHousesLogicS) hub.switchHousesLogicS->helpSystem = &help;

    // Named by the class's own constant, so code that searches the world by that constant finds
    // this holder.
    auto& references = world.createObject(std::string(referencesForTutorial::objectName))
                           .addComponent<referencesForTutorial>();
    // A name with no object in the world at this moment is passed over silently, which is why the
    // home has to be built first. Some names, such as FoodB_2 or cameraButton, are linked again
    // below from the hub's pointers, a way that does not depend on what the object is called in
    // the world.
    for (std::string_view field : referenceFields)
        if (GameObject* object = world.find(field)) references.link(std::string(field), object);
    references.link("ButtonsScript", &hub.gameObject());
    references.link("TUTORIAL_Hand", &hand.gameObject());
    references.link("FoodB_2", hub.FoodB_2.get());
    references.link("ToothB_1", hub.ToothB_1.get());
    references.link("FleeB_1", hub.FleeB_1.get());
    references.link("WaterB_1", hub.WaterB_1.get());
    references.link("SnackB_3", hub.SnackB_3.get());
    // Not among referenceFields either, so the naming window is linked here or not at all.
    if (engine::Transform* naming = canvas.find("NameYourPet_NOFF"))
        references.link("NameYourPet_NOFF", &naming->gameObject());
    // The strings are the holder's names and need not match the hub's fields: SpeakButton is
    // talkBtn, and ActivitiesButton is activitesBtn. Renaming a field leaves the string as it is,
    // since it is the key for the lookup.
    references.link("TripleButtonSettings", hub.trippleButton.get());
    references.link("cameraButton", hub.cameraBtn.get());
    references.link("SpeakButton", hub.talkBtn.get());
    references.link("ActivitiesButton", hub.activitesBtn.get());
    references.link("LightSwitch", hub.lightSwitchBtn.get());
    if (SwitchHousesLogic* rooms = hub.switchHousesLogicS.get()) {
        references.link("SwitchHouses_GLOBAL", &rooms->gameObject());
        references.link("RightHouse", rooms->right.get());
    }
    // The food box and the drink cup the bag and the jar are filled in, as their pictures show them
    // through the kitchen's camera.
    if (kitchenLogic* kitchen = hub.kitchenLogicS.get()) {
        linkPicture(references, "foodBagSetItemsIn_NOFF", kitchen->foodBagSetItemsIn.get());
        linkPicture(references, "waterSetItemsIn_NOFF", kitchen->waterCupSetItemsIn.get());
    }
    linkCareObjects(references, hub);
    linkFarewellObjects(references, hub, canvas);
    // The same object that linkFarewellObjects links as ChooseBreedHeadBody, here under a second
    // name. If the touch rig is ever replaced, both links have to follow.
    if (DogPlayLogic* pet = hub.dogPlayLogicS.get(); pet && pet->activateBreedTouchS)
        references.link("activateBreedTouchS", &pet->activateBreedTouchS->gameObject());

    // Comes after the holder is filled, so the steps are added when their objects can already be
    // found.
    addHomeTutorialSteps();
}

} // namespace paw::scenes::home
