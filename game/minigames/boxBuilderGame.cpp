/*
 * Runs a claw crane as a chain of named timers. A press lowers the claw, closeClaw shuts it and
 * sends it back up, startCounter measures how long the catch is held, and judge ends the try in
 * giveReward or showFailed. Meanwhile fixedUpdate moves the bodies towards the target that
 * moveCraneToAbsPosition last set. gameIDget selects the scenery, the pet's reaction and the way a
 * round ends, so setGameParameters has to run before onClickStartGame. In the main activity,
 * winning fuel buys a fresh set of tries instead of ending the game.
 */
#include "game/minigames/boxBuilderGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/RelativeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/crane/CraneTags.hpp"
#include "game/minigames/crane/crateFab.hpp"
#include "game/minigames/crane/sendHoldCrate.hpp"
#include "game/minigames/cupGameDogLogic.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <cmath>

namespace paw {

namespace {
constexpr float kHandOffsetX = 0.55f, kHandOffsetY = -0.45f;
constexpr float kMotorDelay = 0.5f, kMotorOn = 1.7f, kMotorRestartAfterFuel = 0.4f;
constexpr float kHandDelayCup = 1.5f, kHandDelay = 0.5f, kHandRepeat = 3;
constexpr float kPrizeGlide = 0.75f, kPrizeShrink = 0.3f;
constexpr engine::Vector3 kShelfOffset{3.5f, 3.5f, 0};
constexpr float kOneShotVolume = 0.7f;
constexpr int kCraneDailyBonus = 18;
constexpr engine::Color kRed{1, 0, 0, 1}, kYellow{1, 235.0f / 255, 4.0f / 255, 1}, kGreen{0, 1, 0, 1};

constexpr int kHomeScene = 3;

// Null both when no object has the name and when the object lacks the component.
template <class T> T* componentOn(engine::World& world, std::string_view name) {
    engine::GameObject* o = world.find(name);
    return o ? o->getComponent<T>() : nullptr;
}
void setAnimatorTrigger(engine::GameObject& o, std::string_view trigger) {
    if (auto* animator = o.getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

// Turns from one place to the other about the origin while the distance changes evenly; nearly
// parallel places go straight.
engine::Vector2 slerp(engine::Vector2 a, engine::Vector2 b, float t) {
    const float la = a.magnitude(), lb = b.magnitude();
    // A point at the origin has no direction to turn from, so the path is a straight line.
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    const float from = std::atan2(a.y, a.x);
    float turn = std::atan2(b.y, b.x) - from;
    // Takes the short way round: from 170 to -170 degrees the raw difference is -340, which
    // becomes a turn of +20.
    if (turn > engine::Mathf::PI) turn -= 2 * engine::Mathf::PI;
    if (turn < -engine::Mathf::PI) turn += 2 * engine::Mathf::PI;
    const float angle = from + turn * t, length = la + (lb - la) * t;
    return {std::cos(angle) * length, std::sin(angle) * length};
}
} // namespace

float boxBuilderGame::now() const {
    return engine::Time::time();
}

// Cancelling first keeps at most one pending call under a name, so a repeated request starts the
// delay again instead of running the method twice.
void boxBuilderGame::restartTimer(std::string_view name, float delay, void (boxBuilderGame::*method)()) {
    cancelInvoke(name);
    invoke(std::string(name), delay, [this, method] { (this->*method)(); });
}

void boxBuilderGame::restartRepeating(std::string_view name, float delay, float period,
                                      void (boxBuilderGame::*method)()) {
    cancelInvoke(name);
    invokeRepeating(std::string(name), delay, period, [this, method] { (this->*method)(); });
}

void boxBuilderGame::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("MoveEditor", MoveEditor);
    needs.need("UI_Canvas", UI_Canvas);
    needs.need("CanvasAnimator", CanvasAnimator);
    needs.need("CountHoldTime", CountHoldTime);
    needs.need("TryAgainAd_NOFF", TryAgainAd_NOFF);
    needs.need("spawnItems", spawnItems);
    needs.need("rewardHolder", rewardHolder);
    needs.need("craneBaseRigidy", craneBaseRigidy);
    needs.need("leftPivotArigidy", leftPivotArigidy);
    needs.need("rightPivotArigidy", rightPivotArigidy);
    needs.need("leftClawPoly", leftClawPoly);
    needs.need("rightClawPoly", rightClawPoly);
    needs.need("ConveyorPhysics", ConveyorPhysics);
    needs.need("craneHJ", craneHJ);
    needs.need("sendHoldCrateS", sendHoldCrateS);
    needs.need("craneStartSfx", craneStartSfx);
    needs.need("craneLoopSfx", craneLoopSfx);
    needs.need("craneStopSfx", craneStopSfx);
    needs.need("pickUpBtn", pickUpBtn);
    needs.need("tryTimesText", tryTimesText);
    needs.need("countHoldText", countHoldText);
    needs.need("watchAdText", watchAdText);
    needs.need("fuelSlider", fuelSlider);
    needs.need("fuelSliderFill", fuelSliderFill);
}

// Records the rest pose: position1.y is the height each ascent returns to, and the pivot offsets
// keep the fingers in place around the base. They are measured from the scene layout, so the crane
// must still stand as it was placed. Equal start and end positions hold MoveEditor still until the
// first move.
void boxBuilderGame::start() {
    position1 = MoveEditor->transform().position();
    startPosition = endPosition = position1.xy();
    numberOfTries = 0;
    const engine::Vector2 base = craneBaseRigidy->transform().position().xy();
    engine::Rigidbody2D* pivots[] = {leftPivotArigidy.get(), rightPivotArigidy.get()};
    for (int i = 0; i < 2; ++i)
        pivotOffsets_[i] = pivots[i]->transform().position().xy() - base;
}

// Each time the crane comes back its motor swings it once, and the fingers pass the belt and
// each other.
void boxBuilderGame::onEnable() {
    engine::PhysicsWorld2D& physics = world().physics();
    for (engine::Collider2D* finger : {leftClawPoly.get(), rightClawPoly.get()})
        physics.ignoreCollision(*ConveyorPhysics, *finger);
    physics.ignoreCollision(*leftClawPoly, *rightClawPoly);
    restartMotor(kMotorDelay);
}

// Switches the motor on after the delay and off again kMotorOn seconds later. The old switch-off
// is dropped at the moment the motor comes on, so the end of an earlier swing can't cut the new
// one short.
void boxBuilderGame::restartMotor(float delay) {
    cancelInvoke("enableMotor");
    invoke("enableMotor", delay, [this] {
        craneHJ->setUseMotor(true);
        cancelInvoke("disableMotor");
        invoke("disableMotor", kMotorOn, [this] { craneHJ->setUseMotor(false); });
    });
}

void boxBuilderGame::fixedUpdate() {
    // Progress runs from 0 to 1 since startTime and then stays at 1, which holds the crane at its
    // target until the next move.
    const float t = engine::Mathf::clamp01(factorTime * (now() - startTime));
    const engine::Vector2 at = slerp(startPosition, endPosition, t);
    MoveEditor->transform().setPosition(engine::Vector3{at.x, at.y, 0});
    // Eases the base in and out, while MoveEditor follows t evenly: at t = 0.25 the base has
    // covered about 0.16 of the way, at 0.5 exactly half. Its x is fixed, so the base itself only
    // travels up and down.
    const float s = 3 * t * t - 2 * t * t * t;
    const engine::Vector2 base{xPositionRigid, (1 - s) * startPosition.y + s * endPosition.y};
    craneBaseRigidy->movePosition(base);
    // The fingers move with the base rather than jump after it, so they carry what they hold.
    const float open = openClose ? angleAopen : -angleAclose;
    engine::Rigidbody2D* pivots[] = {leftPivotArigidy.get(), rightPivotArigidy.get()};
    for (int i = 0; i < 2; ++i) {
        // The fingers mirror each other, so the right one takes the negated angle.
        pivots[i]->moveRotation(i == 0 ? open : -open);
        pivots[i]->movePosition(base + pivotOffsets_[i]);
    }
}

// Starts from where MoveEditor is now, so a move begun halfway through another goes on from there
// without a jump. The duration must not be zero, since its inverse is the speed: with 2 seconds, t
// is 0.5 after one second. The x argument is ignored in favour of xPositionMoveEditor.
void boxBuilderGame::moveCraneToAbsPosition(float /*x*/, float y, float duration) {
    factorTime = 1 / duration;
    startTime = now();
    startPosition = MoveEditor->transform().position().xy();
    endPosition = {xPositionMoveEditor, y};
}

// Reads eight consecutive reward ids in the order of the array: starting at 60, coins1v takes 60,
// coins10v takes 63 and coins200v takes 67. Without a hub each amount is 1. Reordering the array
// would shift the amounts.
void boxBuilderGame::coinAmounts(int firstRewardID) {
    ReturnInfo* hub = ReturnInfo::Instance();
    int* amounts[] = {&coins1v, &coins2v, &coins3v, &coins10v, &coins30v, &coins50v, &coins100v, &coins200v};
    for (int i = 0; i < 8; ++i)
        *amounts[i] = hub ? hub->rewardCoinsAmountGet(firstRewardID + i, 0) : 1;
}

void boxBuilderGame::rebuildScene(const engine::Prefab& backing, const engine::Prefab& shelf) {
    auto rebuild = [this](engine::GameObject* parent, const engine::Prefab& from) -> engine::GameObject* {
        // With no parent or no prefab the old children stay and the result is null.
        if (!parent || !from) return nullptr;
        for (size_t i = 0; i < parent->transform().childCount(); ++i)
            world().destroy(parent->transform().getChild(i)->gameObject());
        engine::GameObject& copy = world().instantiate(from, &parent->transform());
        copy.transform().setLocalPosition({0, 0, 0});
        copy.transform().setLocalScale({1, 1, 1});
        copy.setActive(true);
        return &copy;
    };
    rebuild(background.get(), backing);
    // Points at the new shelf copy, or is null when none was made; putOnShelf then falls back to
    // the crane's rest position.
    MainActivityItemHolder = rebuild(ShelfDoggo.get(), shelf);
}

// Prepares a round without starting it: the tries are reset, the list of won items is emptied and
// the scenery is rebuilt for the mode. A null camera leaves the canvas as it is, and testing keeps
// the scenery and the x positions untouched.
void boxBuilderGame::setGameParameters(int gameIdpass, int maxNumberOfTriesPass, int rewardComplexityPass,
                                       engine::Camera* cameraSet) {
    haveReward = false;
    rewardItems.clear();
    if (cameraSet)
        if (auto* canvas = UI_Canvas->getComponent<engine::Canvas>()) canvas->setWorldCamera(cameraSet);
    numberOfTries = 0;
    gameIDget = gameIdpass;
    maxNumberOfTries = maxNumberOfTriesPass;
    rewardComplexity = rewardComplexityPass;
    showTriesLeft(maxNumberOfTries);
    UI_Canvas->setActive(true);
    coinAmounts(gameIDget == cupgame ? 68 : 60);
    if (gameIDget == testing) return;
    // Read only once because moves carry MoveEditor towards xPositionMoveEditor; a second reading
    // would take that shifted x for the crane's own.
    if (!setOnlyOnce) {
        setOnlyOnce = true;
        xPositionRigid = gameIDget == cupgame ? MoveEditor->transform().position().x : -8.5f;
        xPositionMoveEditor = 4;
    }
    if (gameIDget == cupgame) {
        rebuildScene(CupGameBacking, CupgameShelf);
        return;
    }
    rebuildScene(MainActivityBacking, MainActivityShelf);
    auto* shelf = MainActivityItemHolder
                      ? MainActivityItemHolder->getComponentInChildren<engine::Collider2D>()
                      : nullptr;
    if (shelf && leftClawPoly) world().physics().ignoreCollision(*shelf, *leftClawPoly);
}

void boxBuilderGame::showTriesLeft(int left) {
    tryTimesText->setText(std::to_string(left) + "x");
    setFuelSlider(left);
}

void boxBuilderGame::setFingerColliders(bool on) {
    for (engine::Collider2D* finger : {leftClawPoly.get(), rightClawPoly.get()})
        finger->setEnabled(on);
}

// Open, pressable, shown, fingers solid: where every round starts.
void boxBuilderGame::armClaw() {
    openClose = true;
    pickUpBtnSetClickable(true);
    gameObject().setActive(true);
    setFingerColliders(true);
}

// The first item comes after a full spawnTime, not at once. Calling this again restarts the wait
// instead of doubling the stream.
void boxBuilderGame::startSpawning() {
    restartRepeating("spawnItem", spawnTime, spawnTime, &boxBuilderGame::spawnItem);
}

// With sparePoop set, a held object tagged poop is kept and anything else in the claw is
// destroyed. An empty claw is left alone.
void boxBuilderGame::destroyHeldCrate(bool sparePoop) {
    engine::GameObject* held = sendHoldCrateS->crateObjectGet();
    if (held && !(sparePoop && held->tag() == craneTags::poop)) world().destroy(*held);
}

// Starts play for a fresh round and again after a fuel win, when giveReward calls it with the new
// tries already set. The cup game keeps whatever the claw still holds.
void boxBuilderGame::onClickStartGame() {
    armClaw();
    startSpawning();
    restartTimer("showHandHelperDelayed", gameIDget == cupgame ? kHandDelayCup : kHandDelay,
                 &boxBuilderGame::showHandToButton);
    if (gameIDget != cupgame) destroyHeldCrate(true);
    // Looked up again at each start. Without this object the repeated hint is not scheduled,
    // though the hand itself still appears once.
    backgroundPlayerPet = world().find("Background_NOFF");
    if (backgroundPlayerPet)
        restartRepeating("repeatShowHandToBtn", kHandDelay, kHandRepeat,
                         &boxBuilderGame::repeatShowHandToBtn);
}

void boxBuilderGame::showHandToButton() {
    if (lerpingGlobal* global = lerpingGlobal::Instance(); global && pickUpBtn)
        global->showHandHelperIn(UI_Canvas.get(), &pickUpBtn->gameObject(), false, 0, false, false,
                                 kHandOffsetX, kHandOffsetY);
}

void boxBuilderGame::repeatShowHandToBtn() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    // The repetition ends itself once the hand is gone, whoever hid it.
    if (!global || !global->handHelperGet().activeInHierarchy()) {
        cancelInvoke("repeatShowHandToBtn");
        return;
    }
    if (backgroundPlayerPet)
        global->showAttentionSfx(1, &backgroundPlayerPet->transform(), &global->handHelperGet().transform(),
                                 1, true);
}

// Gives a new set of tries after an advert and starts at once, with no further click. Outside the
// home scene the number of tries and the fuel scales stay as they were.
void boxBuilderGame::hideWatchAdOnAdReward() {
    if (GameManager::getCurrentScene() == kHomeScene) {
        maxNumberOfTries = 5;
        fuelGameTried = false;
        // Each fuel win multiplies these scales in giveReward, so they are put back to their
        // starting values here.
        fuelScale1x = fuelScale1xHolder;
        fuelScale3x = fuelScale3xHolder;
        fuelScale5x = fuelScale5xHolder;
        destroyTheseSpawns();
        cancelInvoke("spawnItem");
        cancelInvoke("spawnFuelGameItem");
    }
    TryAgainAd_NOFF->setActive(false);
    numberOfTries = 0;
    showTriesLeft(maxNumberOfTries);
    armClaw();
    startSpawning();
    showHandToButton();
    if (backgroundPlayerPet)
        restartRepeating("repeatShowHandToBtn", kHandDelay, kHandRepeat,
                         &boxBuilderGame::repeatShowHandToBtn);
    // Unlike a normal start, this clears the claw completely, poop included.
    destroyHeldCrate(false);
}

void boxBuilderGame::UIcontroller(int position) {
    if (position == 1) CanvasAnimator->setActive(true);
    if (position == 2) setAnimatorTrigger(*CanvasAnimator, "out");
}

// ---- the press and the claw ----

void boxBuilderGame::onClicStartPickUpGoDown() {
    // interUpDown is true while the claw is up and ready. A press during a trip or with no tries
    // left only disables the button.
    if (!interUpDown || numberOfTries >= maxNumberOfTries) {
        pickUpBtnSetClickable(false);
        return;
    }
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
    cancelInvoke("repeatShowHandToBtn");
    startGoDown();
}

// Each call performs the half of the trip that is due: down when interUpDown is true, up when it
// is false. The press starts the first half and closeClaw the second.
void boxBuilderGame::startGoDown() {
    if (!interUpDown) { // the claw is down: back up, holding what it caught
        interUpDown = true;
        moveCraneToAbsPosition(0, position1.y, ascentTime);
        timeCounter = 0;
        cancelInvoke("counterSet");
        // The count waits counterDelay from the start of the ascent. Restarting the timer lets
        // only the latest ascent begin a count.
        restartTimer("startCounter", counterDelay, &boxBuilderGame::startCounter);
        playSfxCrane(2);
        return;
    }
    startTime = now();
    if (craneBaseRigidy) startPosition = craneBaseRigidy->position();
    // Clears what the previous trip left behind; a late closeClaw would otherwise shut the claw
    // and turn this descent round early.
    for (std::string_view name : {"closeClaw", "counterSet", "startCounter", "stopCraneGameCupGame"})
        cancelInvoke(name);
    playSfxCrane(1);
    if (numberOfTries > maxNumberOfTries) return;
    pickUpBtnSetClickable(false);
    // The try is spent on the way down, whatever the claw catches: with three tries the first
    // press already shows 2x.
    ++numberOfTries;
    interUpDown = false;
    if (!moveDownUntilHitColider) {
        moveCraneToAbsPosition(0, position1.y - moveDownAmount, descentTime);
        // closeDelay runs from the start of the descent. If it is shorter than descentTime, the
        // claw shuts and turns back before reaching the bottom.
        restartTimer("closeClaw", closeDelay, &boxBuilderGame::closeClaw);
    }
    tryTimesText->setText(std::to_string(maxNumberOfTries - numberOfTries) + "x");
    // During a fuel round the slider is left alone and only the text changes.
    if (!fuelGameTried) setFuelSlider(maxNumberOfTries - numberOfTries);
}

// interUpDown is false at this point of the trip, so the call to startGoDown takes its upward
// half.
void boxBuilderGame::closeClaw() {
    openClose = false;
    startGoDown();
}

// Closes the claw only while the button is disabled, as it is during a trip. It does not lift the
// claw; that is left to closeClaw.
void boxBuilderGame::pickUpBox() {
    if (!isPickUpBtnClickable()) openClose = false;
}

// Toggles the claw, with the fingers solid only when closed: opening turns their colliders off
// and, if the joint is in use, detaches the body it held. armClaw makes them solid again for the
// next round.
void boxBuilderGame::openCloseClaw() {
    openClose = !openClose;
    setFingerColliders(!openClose);
    if (openClose && useRelativeJointFix && relativeJoint) {
        relativeJoint->setConnectedBody(nullptr);
        relativeJoint->setEnabled(false);
    }
}

void boxBuilderGame::playSfxCrane(int n) {
    // A loop still waiting from the start sound would otherwise begin after the stop sound. A
    // number other than 1 or 2 therefore just silences the start and loop sounds.
    cancelInvoke("LoopSfxStart");
    for (platform::AudioSourceComponent* s : {craneStartSfx.get(), craneLoopSfx.get()})
        s->stop();
    if (n == 1) {
        craneStartSfx->play();
        invoke("LoopSfxStart", 1, [this] { craneLoopSfx->play(); });
    } else if (n == 2) {
        craneStopSfx->play();
    }
}

// ---- the hold counter ----

void boxBuilderGame::startCounter() {
    CountHoldTime->setActive(true);
    rewardIdPass = rewardQuantityPass = 0;
    timeCounter = 0;
    // The first tick comes without delay, so the count shows 0 straight away and then rises once a
    // second.
    restartRepeating("counterSet", 0, 1, &boxBuilderGame::counterSet);
}

void boxBuilderGame::counterSet() {
    countHoldText->setText(std::to_string(timeCounter));
    // A lost crate ends the count at once, a held one when the target is reached. With
    // timeCounterReward at 3 the ticks show 0, 1, 2 and 3, and the fourth judges three seconds
    // after the first. judge cancels the repetition, so no tick follows.
    if (!sendHoldCrateS->hasCrateGet() || timeCounter == timeCounterReward) judge();
    ++timeCounter;
}

void boxBuilderGame::judge() {
    rewardIdPass = rewardQuantityPass = 0;
    cancelInvoke("counterSet");
    // Asked again because counterSet comes here both for a lost crate and for a completed hold.
    if (sendHoldCrateS->hasCrateGet()) {
        giveReward();
    } else {
        showFailed();
        // Enabled even after the last try; the press handler compares the tries and disables it
        // again. After a win, opening the claw is left to the branches of giveReward.
        pickUpBtnSetClickable(true);
        openClose = true;
    }
    if (CountHoldTime) setAnimatorTrigger(*CountHoldTime, "out");
}

void boxBuilderGame::floatingText(std::string text, int face, float speed, float pause, float scale) {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->showText(std::move(text), 3, 13, speed, pause, 2, face, 5, "", {-12.5f, 6, 0}, false, 0,
                         scale);
}

// The pet's logic is found by name on first use and then remembered. If it isn't in the scene, the
// reaction is skipped and the round goes on.
void boxBuilderGame::petReaction(bool won) {
    if (gameIDget == cupgame) {
        if (!cupgameLogicS) cupgameLogicS = componentOn<cupGameLogic>(world(), cupGameLogic::objectName);
        if (auto* video = cupgameLogicS ? cupgameLogicS->getComponent<cupGameDogLogic>() : nullptr)
            video->wrongCorrectVidReaction(won ? 1 : 2);
        return;
    }
    if (!dogPlayLogicS) dogPlayLogicS = componentOn<DogPlayLogic>(world(), DogPlayLogic::objectName);
    if (!dogPlayLogicS) return;
    if (won)
        dogPlayLogicS->happyReactionCrane();
    else
        dogPlayLogicS->headReactionGarden();
}

void boxBuilderGame::puffAt(engine::GameObject& at) {
    if (!puffSfx) return;
    engine::GameObject& puff = world().instantiate(puffSfx);
    puff.transform().setPosition(at.transform().position());
    puff.transform().setLocalScale({1, 1, 1});
}

void boxBuilderGame::showFailed() {
    cancelInvoke("counterSet");
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx("Fail", kOneShotVolume);
    floatingText("Failed!", 1, 0.7f, 2, 1.5f);
    petReaction(false);
    // A failure ends the game only when the last try is used up. The testing mode never ends this
    // way.
    if (numberOfTries < maxNumberOfTries || gameIDget == testing) return;
    if (gameIDget == mainActivity)
        restartTimer("stopCraneMainActivity", stopDelay, &boxBuilderGame::stopCraneMainActivity);
    if (gameIDget == cupgame)
        restartTimer("stopCraneGameCupGame", stopDelay, &boxBuilderGame::stopCraneGameCupGame);
}

// Books the catch according to the mode. The order of the checks matters: the lost fuel round
// leaves before anything is recorded, testing and the cup game leave before the fuel and shelf
// steps, and only a normal main activity catch reaches the shelf.
void boxBuilderGame::giveReward() {
    paw::crateFab* held = sendHoldCrateS->crateFabGet();
    // A held object without a crateFab counts as id 0 with quantity 0 and no xp.
    const int id = held ? held->getCrateID() : 0;
    int quantity = held ? held->getQuantity() : 0;
    const bool xp = held && held->isXpGet();
    // A rock in a fuel round is a loss: nothing won, no praise.
    if (gameIDget == mainActivity && fuelGameTried && id != crateFab::fuelID) {
        petReaction(false);
        restartTimer("stopCraneMainActivity", stopDelay, &boxBuilderGame::stopCraneMainActivity);
        return;
    }
    haveReward = true;
    rewardIdPass = id;
    rewardQuantityPass = quantity;
    // Ids 0 and 1 keep their quantity, even 0, and stay off the item list. Any other id is worth
    // at least one piece.
    if (id != 0 && id != 1) {
        if (quantity == 0) quantity = 1;
        rewardItems.push_back(id);
    }
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global) global->playOneShotSfx("upgradeSkateSfx", kOneShotVolume);
    ReturnInfo* hub = ReturnInfo::Instance();
    const std::string language = hub ? hub->returnLanguage() : "";
    if (id == crateFab::fuelID) {
        if (hub && hub->languageClassExtra)
            floatingText(std::string(hub->languageClassExtra->bravoFuel(language)), 3, 1.5f, 1.5f, 1.5f);
        restartMotor(kMotorRestartAfterFuel);
    } else {
        floatingText("BRAVO!", 2, 1.5f, 1.5f, 1.5f);
    }
    // Testing pays nothing to the hub and doesn't stop the crane; the claw lets go after 1.5
    // seconds and the button works again.
    if (gameIDget == testing) {
        petReaction(true);
        restartTimer("openCloseClaw", 1.5f, &boxBuilderGame::openCloseClaw);
        pickUpBtnSetClickable(true);
        return;
    }
    if (gameIDget == cupgame) {
        if (hub) hub->setCraneReward(id, quantity, true);
        petReaction(true);
        restartTimer("stopCraneGameCupGame", stopDelay, &boxBuilderGame::stopCraneGameCupGame);
        return;
    }
    if (fuelGameTried) {
        // The scales compound from win to win: a multiplier of 0.8 leaves 0.64 of the start after
        // two fuel wins. hideWatchAdOnAdReward undoes this in the home scene.
        fuelScale1x *= fuelScaleMultiplier;
        fuelScale3x *= fuelScaleMultiplier;
        fuelScale5x *= fuelScaleMultiplier;
        destroyTheseSpawns();
        petReaction(true);
        // The quantity of the can becomes the number of tries in the new round.
        maxNumberOfTries = quantity;
        numberOfTries = 0;
        showTriesLeft(maxNumberOfTries);
        // Cleared before play resumes, so the next catch counts as an ordinary one and the slider
        // follows the tries again.
        fuelGameTried = false;
        cancelInvoke("spawnFuelGameItem");
        onClickStartGame();
        restartMotor(kMotorRestartAfterFuel);
        return;
    }
    // An xp crate is booked under xpID whatever its own id, and this also makes it count as a box
    // below.
    const int rewardID = xp ? crateFab::xpID : id;
    if (hub) hub->setCraneReward(rewardID, quantity, true);
    if (held) {
        // Crates and cans are boxes, items are drawn shapes.
        const bool box = rewardID == crateFab::fuelID || rewardID == 0 || rewardID == 1 || xp;
        engine::Collider2D* solid =
            box ? static_cast<engine::Collider2D*>(held->getComponent<engine::BoxCollider2D>())
                : held->getComponent<engine::PolygonCollider2D>();
        putOnShelf(held->gameObject(), solid);
    }
    petReaction(true);
    restartTimer("stopCraneMainActivity", stopDelay, &boxBuilderGame::stopCraneMainActivity);
    if (hub) hub->dailyBonusSetDone(kCraneDailyBonus);
}

// The prize glides onto the shelf and stays there, small, out of the sink's reach.
void boxBuilderGame::putOnShelf(engine::GameObject& prize, engine::Collider2D* collider) {
    // Off during the glide, so the prize doesn't bump into anything on its way; the timer below
    // turns it on again.
    if (collider) collider->setEnabled(false);
    prize.transform().setParent(&rewardHolder->transform(), true);
    engine::Vector3 shelf =
        MainActivityItemHolder ? MainActivityItemHolder->transform().position() : position1;
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->startLerpingNewObject(&prize, prize.transform().position(), shelf + kShelfOffset, 0, 0,
                                      kPrizeGlide);
    // The timer fires after the glide, when the prize may already be destroyed. The references are
    // tested then, which a plain pointer would not allow.
    engine::Ref<engine::GameObject> ref = &prize;
    engine::Ref<engine::Collider2D> solid = collider;
    invoke("prizeOnShelf", kPrizeGlide, [this, ref, solid] {
        if (!ref) return;
        puffAt(*ref);
        // Scales what the prize already has: a local scale of 2 ends at 0.6.
        ref->transform().setLocalScale(ref->transform().localScale() * kPrizeShrink);
        if (solid) solid->setEnabled(true);
        ref->setTag(std::string(craneTags::close));
    });
}

// ---- the button ----

void boxBuilderGame::setFuelSlider(int n) {
    // One or two tries left show yellow, three to five green, and none red.
    fuelSlider->setValue(static_cast<float>(n));
    if (n == 1 || n == 2)
        fuelSliderFill->setColor(kYellow);
    else if (n >= 3 && n <= 5)
        fuelSliderFill->setColor(kGreen);
    else
        fuelSliderFill->setColor(kRed);
}

void boxBuilderGame::pickUpBtnSetClickable(bool clickable) {
    auto* image = pickUpBtn->getComponent<engine::Image>();
    if (!image) return;
    image->setColor(clickable ? engine::Color{1, 1, 1, 1} : kRed);
    // The raycast flag is the real switch: it decides whether the image receives taps, and
    // isPickUpBtnClickable reads it back. The colour only shows the state.
    image->setRaycastTarget(clickable);
}

// A missing button or image counts as not clickable, which pickUpBox treats like a trip under way.
bool boxBuilderGame::isPickUpBtnClickable() const {
    auto* image = pickUpBtn ? pickUpBtn->getComponent<engine::Image>() : nullptr;
    return image && image->raycastTarget();
}

} // namespace paw
