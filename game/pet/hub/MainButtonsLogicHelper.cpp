/*
 * Runs the hub's helper button, which leads the player to what the pet wishes for. A press that
 * passes the checks sends the wish to serveWish, which changes the room where needed and starts a
 * named timer; for many wishes that timer runs a helper method, whose own timer runs a pointing
 * step. Two tables describe these stages, so most helpers are a row and not a method. Helper
 * methods may lock the buttons and their steps unlock them again, so both rows have to agree.
 * Tutorial, garden movie and sponsor crate take their own path before any wish is read.
 */
#include "game/pet/hub/MainButtonsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/home/translateTripleBtn.hpp"

#include <algorithm>
#include <array>

namespace paw {

using buttonSwitch::isShown;
using buttonSwitch::setShown;

namespace {
constexpr float kHelperStep = 0.5f;
constexpr float kCraneDelay = 0.7f;
constexpr float kPetHandShown = 6;
constexpr float kTalkRibbonShown = 5;
constexpr float kLongRibbonShown = 6;
constexpr float kTutorialHandShown = 2;
constexpr float kRefusalVolume = 0.7f;
// Poses of the tutorial hand.
constexpr int kFromRight = 1;
constexpr int kFromLeft = 2;
constexpr int kFromBelow = 3;
// Tutorial steps at which the helper moves the tutorial between rooms.
constexpr std::array kKitchenSteps{18, 47, 62};
constexpr std::array kBathroomSteps{29, 41};
constexpr int kYourRoomStep = 35;
} // namespace

// A helper method: it marks the action under way, restarts its pointing step, and may lock the hub.
struct MainButtonsLogic::HelperMethod {
    // The name is the key that serveWish and onHelperFeatureTryClick pass; step must match a
    // PointingStep name exactly. With locks set, that step has to have unlocks set, or the buttons
    // stay locked after the helper.
    std::string_view name;
    bool locks;
    std::string_view step;
};

// A pointing step: where the ribbon and the tutorial hand go.
struct MainButtonsLogic::PointingStep {
    // Move places the ribbon on ribbonTarget, which must then not be null because pointingStep
    // dereferences it untested. RestartOnly fires the ribbon's restart where it stands, and None
    // leaves it alone.
    enum class Ribbon { Move, RestartOnly, Hide, None };
    std::string_view name;
    Ribbon ribbon;
    ObjectRef MainButtonsLogic::*ribbonTarget;
    // Null means no hand is sent. Both targets are pointers to members, so the button is looked up
    // in the hub when the step runs and not when the table is built.
    ObjectRef MainButtonsLogic::*handTarget;
    int pose;
    float ribbonFor; // seconds before the ribbon hides; 0 keeps it
    bool unlocks;
};

const MainButtonsLogic::HelperMethod* MainButtonsLogic::helperMethodOf(std::string_view name) {
    // The count has to follow the rows: too small does not compile, too large adds rows with empty
    // names.
    static const std::array<HelperMethod, 23> methods{{
        {"foodHelp", true, "ribbonPos1"},
        {"waterHelp", true, "ribbonPos2"},
        {"snackHelp", true, "ribbonPos3"},
        {"washHelp", true, "ribbonPos4"},
        {"toothHelp", true, "ribbonPos5"},
        {"fleeHelp", true, "ribbonPos6"},
        {"tickHelp", true, "ribbonPos7"},
        {"talkHelp", false, "ribbonPos9"},
        {"roomCollorID", true, "ribbonPosRoomCollor"},
        {"fortuneHelperID", true, "fortunePos"},
        {"takePictureHelperID", true, "ribbonPosTakePicture"},
        {"sleepHelperID", true, "ribbonPosSleep"},
        {"dailyRewardHelp", true, "ribbonPosDailyReward"},
        {"salesRewardHelp", true, "ribbonPosSalesReward"},
        {"buySomethingHelper", true, "ribbonPosBuySomething"},
        {"visitBreedHelper", false, "showVisitBreedHandHelper"},
        {"featureDogTranslatorHelp", false, "handHelperFeatureTranslator"},
        {"featureBoneHelp", false, "handHelperFeatureBone"},
        {"featureCatHelp", false, "handHelperFeatureCat"},
        {"featureParrotHelp", false, "handHelperFeatureParrot"},
        {"foodHelpTutorial", false, "ribbonPosTutorial"},
        {"playHelp", true, "ribbonPos10"},
        {"walkRealHelp", true, "ribbonPosWalk"},
    }};
    for (const HelperMethod& m : methods)
        if (m.name == name) return &m;
    // Null tells helperMethod to do nothing, so a misspelt name fails silently.
    return nullptr;
}

const MainButtonsLogic::PointingStep* MainButtonsLogic::pointingStepOf(std::string_view name) {
    using R = PointingStep::Ribbon;
    using M = MainButtonsLogic;
    // The same rule for the count holds here. ribbonPosTutorial and showVisitBreedHandHelper do
    // not unlock, and the methods that lead to them do not lock.
    static const std::array<PointingStep, 28> steps{{
        {"ribbonPos1", R::Move, &M::FoodB_2, &M::FoodB_2, kFromBelow, 0, true},
        {"ribbonPos2", R::Move, &M::WaterB_1, &M::WaterB_1, kFromBelow, 0, true},
        {"ribbonPos3", R::Move, &M::SnackB_3, &M::SnackB_3, kFromBelow, 0, true},
        {"ribbonPos4", R::Move, &M::ShowerB_2, &M::ShowerB_2, kFromBelow, 0, true},
        {"ribbonPos5", R::Move, &M::ToothB_1, &M::ToothB_1, kFromBelow, 0, true},
        {"ribbonPos6", R::Move, &M::FleeB_1, &M::FleeB_1, kFromBelow, 0, true},
        {"ribbonPos7", R::Move, &M::TicksB_2, &M::TicksB_2, kFromBelow, 0, true},
        {"ribbonPos9", R::Move, &M::talkBtn, &M::talkBtn, kFromLeft, kTalkRibbonShown, true},
        {"ribbonPos10", R::Hide, nullptr, &M::realWalkBtn, kFromBelow, 0, true},
        {"ribbonPos12", R::Move, &M::activitesBtn, &M::activitesBtn, kFromRight, kLongRibbonShown, true},
        {"ribbonPos14", R::Move, &M::disciplineBtn, nullptr, 0, kLongRibbonShown, true},
        {"ribbonPosRoomCollor", R::Move, &M::colorBtn, &M::colorBtn, kFromBelow, 0, true},
        {"fortunePos", R::Move, &M::FortuneB_5, &M::FortuneB_5, kFromBelow, 0, true},
        {"ribbonPosTakePicture", R::Move, &M::cameraBtn, &M::cameraBtn, kFromLeft, 0, true},
        {"ribbonPosSleep", R::Move, &M::lightSwitchBtn, &M::lightSwitchBtn, kFromLeft, 0, true},
        {"ribbonPosPuzzle", R::Move, &M::puzzleBtn, &M::puzzleBtn, kFromLeft, 0, true},
        {"ribbonPosDailyReward", R::RestartOnly, nullptr, &M::dailyRewardBtn, kFromBelow, 0, true},
        {"ribbonPosSalesReward", R::RestartOnly, nullptr, &M::salesRewardBtn, kFromBelow, 0, true},
        {"ribbonPosBuySomething", R::None, nullptr, nullptr, 0, 0, true},
        {"showVisitBreedHandHelper", R::None, nullptr, nullptr, 0, 0, false},
        {"handHelperFeatureTranslator", R::None, nullptr, &M::TranslatorBtn, kFromBelow, 0, true},
        {"handHelperFeatureBone", R::None, nullptr, &M::BoneB_4, kFromBelow, 0, true},
        {"handHelperFeatureCat", R::None, nullptr, &M::CatB_4, kFromBelow, 0, true},
        {"handHelperFeatureParrot", R::None, nullptr, &M::parrotGameB_7, kFromBelow, 0, true},
        {"ribbonPosTutorial", R::Move, &M::FoodB_2, &M::FoodB_2, kFromBelow, 0, false},
        // The real walk's button is the one its ribbon marks.
        {"ribbonPosWalk", R::Move, &M::realWalkBtn, &M::realWalkBtn, kFromBelow, 0, true},
        {"ribbonPos8", R::None, nullptr, nullptr, 0, 0, true},
        {"ribbonPos11", R::Hide, nullptr, nullptr, 0, 0, true},
    }};
    for (const PointingStep& s : steps)
        if (s.name == name) return &s;
    return nullptr;
}

// The name is the timer's identity: a pending call under it is cancelled first, so repeated
// presses leave one call, counted from the last press.
void MainButtonsLogic::restartTimer(std::string name, float delay, void (MainButtonsLogic::*method)()) {
    cancelInvoke(name);
    invoke(std::move(name), delay, [this, method] { (this->*method)(); });
}

// The callback keeps the string_view and reads it after the delay, so name must refer to text that
// lives that long. The callers here pass literals or a step from the static table; a view of a
// temporary string would dangle.
void MainButtonsLogic::restartNamed(std::string_view name, float delay, bool pointing) {
    cancelInvoke(name);
    invoke(std::string(name), delay, [this, name, pointing] {
        if (pointing)
            pointingStep(name);
        else
            helperMethod(name);
    });
}

void MainButtonsLogic::helperMethod(std::string_view name) {
    const HelperMethod* method = helperMethodOf(name);
    if (!method) return;
    clickedHelper = true;
    // These two point at ShopBtn and DogChoiceBtn, which the step looks up by name half a second
    // later, so the triple button's menu is clicked first.
    if (method->name == "buySomethingHelper" || method->name == "visitBreedHelper")
        if (trippleButton)
            if (auto* menu = trippleButton->getComponent<translateTripleBtn>()) menu->onClickTripleBtn();
    restartNamed(method->step, kHelperStep, true);
    // The lock lasts until the step runs, 0.5 seconds later, and its unlocks flag frees the
    // buttons.
    if (method->locks) setAllButtonsNotClickable();
}

// Carries out one row: ribbon, then hand, then timers, then the unlock. For ribbonPos9 the ribbon
// moves to talkBtn, the hand comes in from the left, the ribbon hides after 5 seconds and the
// buttons become clickable at once.
void MainButtonsLogic::pointingStep(std::string_view name) {
    const PointingStep* step = pointingStepOf(name);
    if (!step) return;
    using R = PointingStep::Ribbon;
    if (step->ribbon == R::Move)
        ribbonOn((this->*step->ribbonTarget).get());
    else if (step->ribbon == R::RestartOnly)
        objectSwitch::fireOn(helperRibbon, "restart");
    else if (step->ribbon == R::Hide)
        ribbonHideIfShown();
    if (step->handTarget)
        tutorialLogicS->lerpToPositionHelper((this->*step->handTarget).get(), step->pose);
    // 0 starts no timer, so that ribbon stays until something else hides it. Restarting gives a
    // newer ribbon its full time.
    if (step->ribbonFor > 0) restartTimer("hideRibbon", step->ribbonFor, &MainButtonsLogic::hideRibbon);
    if (step->name == "ribbonPosBuySomething") showGlobalHandOn("ShopBtn", false, 4, true, -0.75f, -0.25f);
    if (step->name == "showVisitBreedHandHelper")
        showGlobalHandOn("DogChoiceBtn", true, 0, false, 0.55f, -0.45f);
    if (step->name == "ribbonPosTutorial")
        invoke("hideHandTutorial", kTutorialHandShown,
               [this] { objectSwitch::fireOn(&tutorialLogicS->gameObject(), "out"); });
    // Comes last, after the ribbon and hand have been placed, and ends the lock that helperMethod
    // set.
    if (step->unlocks) setAllButtonsClickable();
}

// helperRibbon must be set. An empty target still shows the ribbon, at the position it last had.
void MainButtonsLogic::ribbonOn(engine::GameObject* target) {
    objectSwitch::fireOn(helperRibbon, "restart");
    helperRibbon->setActive(true);
    if (target) helperRibbon->transform().setPosition(target->transform().position());
}

void MainButtonsLogic::hideRibbon() {
    setShown(helperRibbon.get(), false);
}

void MainButtonsLogic::ribbonPos12ifDONE() {
    ribbonOn(activitesBtn.get());
}

void MainButtonsLogic::showGlobalHandOn(std::string_view objectName, bool isUI, float lifeSpan, bool flip,
                                        float offsetX, float offsetY) {
    // The object is searched by name at the moment of the call. If it is renamed or not found, no
    // hand appears and nothing is reported.
    engine::GameObject* target = world().find(objectName);
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (target && global)
        global->showHandHelperIn(nullptr, target, isUI, lifeSpan, flip, true, offsetX, offsetY);
}

// Both the sponsorship object and its crate image must be shown; onHelperLogicClick tests the
// image alone when it picks where to point.
bool MainButtonsLogic::isSponsorshipActive() const {
    return isShown(Sponsorship_NOFF.get()) && isShown(sponsorCrateImgA.get());
}

void MainButtonsLogic::magicPoof() {
    setShown(switchHousesLogicS->sfxMagicPoof.get(), true);
}

void MainButtonsLogic::changeRoom(int house) {
    switchHousesLogicS->changeHouseLogic(house, false);
}

// Leaves enableHelperClick untouched, so a refused press starts no waiting time and the next one
// is judged afresh.
void MainButtonsLogic::refuseHelper() {
    if (dogReactsToTalk->dogSayCloudAnimator)
        dogReactsToTalk->dogSayCloudAnimator->setTrigger("busy");
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx(sfx::farty, kRefusalVolume);
    clickedHelper = false;
}

void MainButtonsLogic::tutorialHelperStep() {
    // These steps lie one below the care buttons' own: 18, 47 and 62 come before food 19, water 48
    // and snack 63, and 29 and 41 before tooth 30 and flea 42. The helper thus brings the player
    // to the room where the next button is.
    const int step = tutorialStep();
    void (SwitchHousesLogic::*setUp)() = nullptr;
    if (std::find(kKitchenSteps.begin(), kKitchenSteps.end(), step) != kKitchenSteps.end())
        setUp = &SwitchHousesLogic::kitchenSetTutorial;
    else if (std::find(kBathroomSteps.begin(), kBathroomSteps.end(), step) != kBathroomSteps.end())
        setUp = &SwitchHousesLogic::bathroomSetTutorial;
    else if (step == kYourRoomStep)
        setUp = &SwitchHousesLogic::youRoomSetRandomEvenets;
    // At other steps the press has no effect: no poof, no room change, and the tutorial stays
    // where it is.
    if (!setUp) return;
    magicPoof();
    switchHousesLogicS->showOnlyTransitionNice();
    (*switchHousesLogicS.*setUp)();
    tutorialNext();
}

void MainButtonsLogic::onHelperLogicClick() {
    const bool movie = gardenLogicS->isMovieRunning();
    if (tutorialRuns() || movie || isSponsorshipActive()) {
        // The tutorial wins over the other two cases. Without it a shown crate image gets the
        // hand, even if it was the garden movie that led here; a movie alone is refused.
        if (tutorialRuns())
            tutorialHelperStep();
        else if (isShown(sponsorCrateImgA.get()))
            showGlobalHandOn("sponsorCrateImgA", false, 0, false, 0.55f, -0.5f);
        else
            refuseHelper();
        return;
    }
    const bool ready = dogPlayLogicS && dogPlayLogicS->boolCanShowHelper() && !isShown(trashy.get()) &&
                       enableHelperClick && !randomEventsS->randomEventRunning &&
                       !isShown(Ticks.get());
    // testITnow overrides every condition in ready and also replaces the pet's wish with testThis
    // further down.
    if (!ready && !testITnow) {
        refuseHelper();
        return;
    }
    clickedHelper = true;
    objectSwitch::fireOn(helperObject, "red");
    // Blocks further presses for the half second until enableBackHelper runs; without it a quick
    // second press would start the wish over.
    enableHelperClick = false;
    restartTimer("enableBackHelper", kHelperStep, &MainButtonsLogic::enableBackHelper);
    serveWish(testITnow ? testThis : dogReactsToTalk->whinePosition);
}

void MainButtonsLogic::enableBackHelper() {
    objectSwitch::fireOn(helperObject, "blue");
    enableHelperClick = true;
}

// Turns a wish number into a room change and a delayed action. Wish -2 goes to room 2 at once,
// runs foodHelp after 0.5 seconds, which locks the buttons, and after another 0.5 seconds
// ribbonPos1 marks FoodB_2 and unlocks them. The wish numbers must agree with wishedGameButton for
// the games.
void MainButtonsLogic::serveWish(int wish) {
    // Room, then the helper method half a second later.
    auto inRoom = [this](int house, std::string_view method) {
        magicPoof();
        changeRoom(house);
        restartNamed(method, kHelperStep, false);
    };
    auto livingWithoutButtons = [this] {
        magicPoof();
        switchHousesLogicS->livingRoomSetWithoutButtonsPresentationInfoTransToo();
    };
    switch (wish) {
    case -3:
        inRoom(2, "snackHelp");
        break;
    case -2:
        inRoom(2, "foodHelp");
        break;
    case -1:
        inRoom(2, "waterHelp");
        break;
    case 1:
        inRoom(4, "toothHelp");
        break;
    case 2:
        inRoom(4, "washHelp");
        break;
    case 3:
        inRoom(4, "fleeHelp");
        break;
    case 4:
        inRoom(4, "tickHelp");
        break;
    case 5:
        magicPoof();
        switchHousesLogicS->youRoomSetHelper();
        restartTimer("onClickLetsPlayFun", kHelperStep, &MainButtonsLogic::onClickLetsPlayFun);
        break;
    case 6:
    case 7:
    case 13:
        magicPoof();
        changeRoom(5);
        // Three wishes share this path because showPlayGames reads the wish itself and marks the
        // right game. The timer goes through onClickPlayGames, so menuGuard can still refuse it.
        restartTimer("onClickPlayGames", kHelperStep, &MainButtonsLogic::onClickPlayGames);
        break;
    case 8:
        livingWithoutButtons();
        restartTimer("petMeHelpNoBts", kHelperStep, &MainButtonsLogic::petMeHelpNoBts);
        break;
    case 9:
        livingWithoutButtons();
        restartNamed("talkHelp", kHelperStep, false);
        break;
    case 10:
        magicPoof();
        changeRoom(5);
        // The call does nothing unless clickCount is 1 when the timer fires.
        restartTimer("onWalkGameDailyShow", kHelperStep, &MainButtonsLogic::onWalkGameDailyShow);
        break;
    case 11:
        inRoom(1, "fortuneHelperID");
        break;
    case 12:
        inRoom(5, "roomCollorID");
        break;
    case 14:
        // With the puzzle button hidden there is nothing to point at, and no timer starts.
        if (isShown(puzzleBtn.get()))
            restartTimer("puzzleHelperID", kHelperStep, &MainButtonsLogic::puzzleHelperID);
        break;
    case 15:
        // No room change here: helperMethod clicks the triple button's menu instead, and the hand
        // then goes to ShopBtn.
        restartNamed("buySomethingHelper", kHelperStep, false);
        break;
    case 16:
        restartNamed("takePictureHelperID", kHelperStep, false);
        break;
    case 17:
        inRoom(3, "sleepHelperID");
        break;
    case 18:
        inRoom(5, "dailyRewardHelp");
        break;
    case 19:
        magicPoof();
        hideHouseButtonsActionRandomEvents();
        switchHousesLogicS->showOnlyTransitionNice();
        switchHousesLogicS->youRoomSetRandomEvenets();
        // Waits 0.7 seconds and not the usual 0.5 before leaving for the crane game.
        restartTimer("goToCraneGameWhine", kCraneDelay, &MainButtonsLogic::goToCraneGameWhine);
        break;
    case 20:
        dogReactsToTalk->setClickedSalesReward();
        inRoom(3, "salesRewardHelp");
        break;
    case 21:
        restartNamed("visitBreedHelper", kHelperStep, false);
        break;
    case 45:
        // The step runs at once, without a helper method or a delay, so the helper is opened again
        // right away. The pending enableBackHelper still turns it blue half a second later.
        enableHelperClick = true;
        pointingStep("ribbonPos14");
        break;
    case 50:
        enableHelperClick = true;
        pointingStep("ribbonPos12");
        break;
    case 69:
        restartTimer("energyOutHelp", kHelperStep, &MainButtonsLogic::energyOutHelp);
        break;
    default:
        // Reached by a wish without a case, such as 0. No action follows, so both flags set by the
        // press are taken back here.
        enableHelperClick = true;
        clickedHelper = false;
        break;
    }
}

// Sends the hand to whichever ball is active when the timer fires.
void MainButtonsLogic::onClickLetsPlayFun() {
    tutorialLogicS->lerpToPositionHelper(ballChoiceS->getActiveBall(), kFromBelow);
}

void MainButtonsLogic::puzzleHelperID() {
    clickedHelper = true;
    tutorialLogicS->lerpToPositionHelper(puzzleBtn.get(), kFromRight);
}

void MainButtonsLogic::energyOutHelp() {
    clickedHelper = true;
    setShown(energyBarShow.get(), true);
}

// Shows the petting hand for 6 seconds. Does nothing without handShow; petMeHelp is the form that
// closes the open buttons first.
void MainButtonsLogic::petMeHelpNoBts() {
    if (!handShow) return;
    handShow->setActive(true);
    objectSwitch::fireOn(handShow, "info");
    invoke("disableHand", kPetHandShown, [this] { setShown(handShow.get(), false); });
}

void MainButtonsLogic::petMeHelp() {
    onActionButtonClickHouses();
    petMeHelpNoBts();
}

void MainButtonsLogic::onHelperFeatureTryClick(int passFeature) {
    // Runs before the feature is looked at, so everything becomes clickable even when the id is
    // unknown and the method returns without moving.
    setEverythingClickable(true);
    int house = 0;
    std::string_view method;
    // The ids are those of the feature locks; 14 and 15 are one bone for two breeds, 18 and 19 one
    // cat toy. Id 7 goes to room 1, runs featureParrotHelp after 0.5 seconds, and 0.5 seconds
    // later the hand is on parrotGameB_7.
    switch (passFeature) {
    case 4:
        house = 2, method = "featureDogTranslatorHelp";
        break;
    case 7:
        house = 1, method = "featureParrotHelp";
        break;
    case 10:
        // Shares the helper of wish 11, so unlike the other features here it locks the buttons
        // until fortunePos runs.
        house = 1, method = "fortuneHelperID";
        break;
    case 14:
    case 15:
        house = 1, method = "featureBoneHelp";
        break;
    case 18:
    case 19:
        house = 1, method = "featureCatHelp";
        break;
    default:
        return;
    }
    magicPoof();
    changeRoom(house);
    restartNamed(method, kHelperStep, false);
}

} // namespace paw
