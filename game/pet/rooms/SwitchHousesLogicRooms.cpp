/*
 * Puts a room on screen: its sprites and canvas, caption, camera colour, pet pose, touch mode, pet
 * loop and action button. The full set-ups share their steps, while the variants further down pick
 * the ones they need and mostly write position themselves. They all go through
 * handleCanvasesChange, which colours the camera by position, so position has to be right by then
 * unless the colour is set again afterwards. Fixtures whose flag is off are stopped last, once the
 * room is up.
 */
#include "game/pet/rooms/SwitchHousesLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/care/sleep/BedroomHandle.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/layout/screen/moveBottomiOS.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

using buttonSwitch::setShown;

namespace {
constexpr int kHomeSceneId = 3;
constexpr int kSayMillis = 5500;
// The numbers go to outdoorsSay as they are, so they have to keep matching its line numbers.
enum OutdoorLine { noFriends = 1, friends = 2, gift = 4 };
} // namespace

// ---- small steps the set-ups share ----

void SwitchHousesLogic::petMove() {
    cancelMiniGamesS->moveDogToDefaultPositionAndScaleSafety();
}

void SwitchHousesLogic::hubRoom(int room) {
    mainButtonsLogicS->setActionButtonLogicForHouse(room);
}

void SwitchHousesLogic::openMenuUnlessTrash() {
    if (!trashShown()) mainButtonsLogicS->openItemsForHouse(true);
}

void SwitchHousesLogic::stopGardenLoop() {
    dogPlayLogicS->stopGardenLoop();
}

void SwitchHousesLogic::backToNormalTouch() {
    activateBreedTouchS->backToNormalTouch();
}

// The order of this table gives the rooms their numbers: room 3 reads canvases[2], which is
// Canvas_BedRoom. spritesOf has to keep the same order, or one room's sprites would appear with
// another's canvas. A number below 1 or above roomCount gives null.
engine::GameObject* SwitchHousesLogic::canvasOf(int room) const {
    const ObjectRef* canvases[roomCount] = {&Canvas_LivingRoom, &Canvas_Kitchen,  &Canvas_BedRoom,
                                            &Canvas_BathRoom,   &Canvas_YourRoom, &Canvas_Outdoors,
                                            &Canvas_Garden};
    return room >= 1 && room <= roomCount ? canvases[room - 1]->get() : nullptr;
}

engine::GameObject* SwitchHousesLogic::spritesOf(int room) const {
    const ObjectRef* sprites[roomCount] = {&LivingRoomSprites, &KitchenRoomSprites, &BedRoomSprites,
                                           &BathRoomSprites,   &YourRoomSprites,    &OutdoorsSprites,
                                           &GardenSprites};
    return room >= 1 && room <= roomCount ? sprites[room - 1]->get() : nullptr;
}

void SwitchHousesLogic::handleCanvasesChange(int room) {
    // These four are hidden for any room number; topWall comes back below for room 5, and the two
    // canvases when the room is theirs.
    setShown(showHaveFun_NOFF.get(), false);
    setShown(topWall.get(), false);
    setShown(Canvas_Outdoors.get(), false);
    setShown(Canvas_YourRoom.get(), false);
    for (int r = 1; r <= roomCount; ++r)
        setShown(spritesOf(r), false);
    // The colour follows the room the switcher stands in, not the one drawn.
    setCameraColor(position);
    // For a number outside the table all room sprites stay hidden, while the canvases other than
    // the two hidden above keep their state.
    if (room >= 1 && room <= roomCount) {
        setShown(spritesOf(room), true);
        for (int r = 1; r <= roomCount; ++r)
            setShown(canvasOf(r), r == room);
        if (room == 5) setShown(topWall.get(), true);
        if (moveBottomScript) moveBottomScript->moveBottomWallYourRoom(room != 5);
    }
    // The light switch and its dark belong to the bedroom alone.
    if (bedroomHandleS)
        room == 3 ? bedroomHandleS->EnableBedroomRoom() : bedroomHandleS->DisableBedroomRoom();
    activateBreedTouchS->sponsorshipSafetyCollidersIgnoreSetSwitchHouses();
}

// ---- room set-ups after a full switch ----

// The living room, kitchen, bedroom and bathroom share these steps up to the menu.
void SwitchHousesLogic::roomSetCommon(int room) {
    // position is not written here, so it has to hold the new room already when
    // handleCanvasesChange reads it. The garden loop is stopped before the bedroom loop starts, so
    // that in room 3 the start is the last request the pet gets.
    petMove();
    backToNormalTouch();
    handleCanvasesChange(room);
    setCaption(room);
    stopGardenLoop();
    if (room == 3) dogPlayLogicS->startBedroomLoop();
    hubRoom(room);
    openMenuUnlessTrash();
}

void SwitchHousesLogic::livingRoomSet() {
    roomSetCommon(1);
}

void SwitchHousesLogic::kitchenSet() {
    roomSetCommon(2);
    // The pot is switched off here but not on: with kitchenCupON true it keeps the state it has.
    // The fan and the water are treated the same way in their rooms.
    if (!kitchenCupON) potOff();
}

void SwitchHousesLogic::bedRoomSet() {
    roomSetCommon(3);
    if (!fanBedroomON) fanOff();
}

void SwitchHousesLogic::bathroomSet() {
    roomSetCommon(4);
    if (!waterBathroomON) waterOff();
}

void SwitchHousesLogic::youRoomSet() {
    petMove();
    backToNormalTouch();
    setCameraColor(currentPosition);
    handleCanvasesChange(5);
    setCaption(5);
    stopGardenLoop();
    hubRoom(5);
    openMenuUnlessTrash();
}

// Outdoors and the garden: the pet sits silent in its outdoor loop.
void SwitchHousesLogic::outdoorRoomCommon(int room) {
    // Written before handleCanvasesChange, which colours the camera by position. Unlike
    // roomSetCommon, this sets both fields itself, so it does not depend on a switch having moved
    // them.
    position = currentPosition = room;
    activateBreedTouchS->touchForGarden();
    handleCanvasesChange(room);
    setCaption(room);
    dogPlayLogicS->pauseAudio();
    dogPlayLogicS->gardenStartAsMainTest();
    hubRoom(room);
}

void SwitchHousesLogic::outdoorsSet() {
    cancelMiniGamesS->prepareForOutdoorsBtns();
    outdoorRoomCommon(6);
    openMenuUnlessTrash();
    cancelMiniGamesS->moveDogToHousePorchOrHome(true);
    if (GameManager::getCurrentScene() == kHomeSceneId)
        if (engine::GameObject* social = world().find("SocialAspect_NON"))
            if (auto* logic = social->getComponent<SocialAspectLogic>()) logic->setSignedInHouseSign();
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without the hub or its texts the room is up already, and just the spoken lines are left out.
    if (!hub || !hub->languageClassExtra) return;
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    const std::string language = hub->returnLanguage();
    auto say = [&](int line) {
        dogReactsToTalkS->dogsaytext(std::string(texts.outdoorsSay(language, line)), false, kSayMillis, true);
    };
    if (CloudGet::instance && CloudGet::instance->friendsDict)
        say(CloudGet::instance->friendsDict->empty() ? noFriends : friends);
    if (const auto& gifts = *CloudGet::giftsRetrieve; gifts && !gifts->empty()) say(gift);
}

void SwitchHousesLogic::gardenSet() {
    petMove();
    setShown(sunShinny.get(), true);
    outdoorRoomCommon(roomCount);
    openMenuUnlessTrash();
}

// ---- variants that put a room up at once ----

void SwitchHousesLogic::livingRoomSetOnlySceneChange() {
    petMove();
    mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
    hubRoom(1);
    handleCanvasesChange(1);
    setCaption(1);
}

void SwitchHousesLogic::livingRoomSetWithoutButtonsPresentationInfoTransToo() {
    petMove();
    mainButtonsLogicS->closeItemsForHouse();
    showOnlyTransitionNice();
    livingRoomSetWithoutButtonsPresentation();
}

void SwitchHousesLogic::livingRoomSetWithoutButtonsPresentation() {
    petMove();
    // Both fields move before the resets and before the camera is coloured. Unlike livingRoomSet,
    // this path stops running games and closes the shop and game choice, and it does not open the
    // item menu at the end.
    position = currentPosition = 1;
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
    cancelMiniGamesS->StopAllGames();
    setShown(helperRibbon.get(), false);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->zaruForceDisable();
    setShown(MiniGameChoice_NOFF.get(), false);
    setShown(BuyStuff_NOFF.get(), false);
    resetAfterLeaving();
    mainButtonsLogicS->resetAllBtnsState();
    backToNormalTouch();
    handleCanvasesChange(1);
    setCaption(1);
    stopGardenLoop();
    hubRoom(1);
}

void SwitchHousesLogic::youRoomSetRandomEvenets() {
    petMove();
    // Moves position but not currentPosition, which keeps the room from before; youRoomSetHelper
    // writes both. The random-event set-ups for the kitchen, bathroom and garden do the same, and
    // none of them opens the item menu.
    position = 5;
    setCameraColor(currentPosition);
    backToNormalTouch();
    handleCanvasesChange(5);
    setCaption(5);
    stopGardenLoop();
    hubRoom(5);
}

void SwitchHousesLogic::youRoomSetHelper() {
    position = currentPosition = 5;
    petMove();
    showOnlyTransitionNice();
    backToNormalTouch();
    setCameraColor(currentPosition);
    handleCanvasesChange(5);
    setCaption(5);
    stopGardenLoop();
    hubRoom(5);
    mainButtonsLogicS->closeItemsForHouse();
}

void SwitchHousesLogic::kitchenSetRandEvents() {
    petMove();
    position = 2;
    handleCanvasesChange(2);
    setCaption(2);
    stopGardenLoop();
    hubRoom(2);
    if (!kitchenCupON) potOff();
}

void SwitchHousesLogic::kitchenSetTutorial() {
    petMove();
    position = 2;
    handleCanvasesChange(2);
    setCameraColor(2);
    setCaption(2);
    stopGardenLoop();
    hubRoom(2);
    openMenuUnlessTrash();
    // Nothing in this set-up makes the switcher clickable again; that is left to whatever follows
    // it.
    setClickableSwitcher(false);
}

void SwitchHousesLogic::bathroomSetRandomEvents() {
    petMove();
    position = 4;
    handleCanvasesChange(4);
    setCaption(4);
    stopGardenLoop();
    hubRoom(4);
    if (!waterBathroomON) waterOff();
}

void SwitchHousesLogic::bathroomSetFlees() {
    petMove();
    showOnlyTransitionNice();
    position = 4;
    handleCanvasesChange(4);
    setCaption(4);
    stopGardenLoop();
    mainButtonsLogicS->setActionBtnToResetNew();
    hubRoom(4);
    if (!waterBathroomON) waterOff();
}

void SwitchHousesLogic::bathroomSetTutorial() {
    backToNormalTouch();
    handleCanvasesChange(4);
    // position is not written here, so handleCanvasesChange may have used another room's colour;
    // this call puts the bathroom's in its place.
    setCameraColor(4);
    setCaption(4);
    stopGardenLoop();
    hubRoom(4);
    openMenuUnlessTrash();
    setClickableSwitcher(false);
}

void SwitchHousesLogic::bedRoomSetOnSheep() {
    petMove();
    position = 3;
    mainButtonsLogicS->onActionButtonClick();
    hubRoom(3);
    handleCanvasesChange(3);
    setCaption(position);
    dogPlayLogicS->startBedroomLoopONSTART();
    if (!fanBedroomON) fanOff();
}

void SwitchHousesLogic::bedRoomSetOnStart() {
    position = 3;
    hubRoom(3);
    handleCanvasesChange(3);
    setCaption(position);
    dogPlayLogicS->startBedroomLoopONSTART();
    // The sleep is asked for after the bedroom loop has started; the other way round, the loop
    // start would come on top of the sleep.
    dogPlayLogicS->goToSleepNowOnStartREALstart();
    if (!fanBedroomON) fanOff();
}

void SwitchHousesLogic::gardenSetRandomEvents() {
    petMove();
    setShown(sunShinny.get(), true);
    // Calling outdoorRoomCommon instead of these steps would also overwrite currentPosition.
    position = roomCount;
    activateBreedTouchS->touchForGarden();
    handleCanvasesChange(roomCount);
    setCaption(roomCount);
    dogPlayLogicS->pauseAudio();
    dogPlayLogicS->gardenStartAsMainTest();
    setShown(apperal1.get(), false);
    setShown(apperal2.get(), false);
    hubRoom(roomCount);
}

void SwitchHousesLogic::gardenSetOnBackToMain() {
    setShown(sunShinny.get(), true);
    outdoorRoomCommon(roomCount);
}

void SwitchHousesLogic::craneGameSet() {
    setShown(mainButtonsLogicS->talkBtn.get(), false);
    // The crane game shows the living room but uses the silent garden loop, and it leaves the
    // caption and the action button as they were.
    position = currentPosition = 1;
    handleCanvasesChange(1);
    dogPlayLogicS->pauseAudio();
    dogPlayLogicS->gardenStartAsMainTest();
}

} // namespace paw
