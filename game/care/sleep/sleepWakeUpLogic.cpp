/*
 * Counts pokes on a sleeping pet and wakes it once there are enough. A press on the body starts
 * the listening, update turns a long enough move into petting and a poke, and the release counts a
 * poke too. wakeUp decides whether the count suffices and hands over to lightSwitchLogic. After
 * that doNaht blocks another wake-up until onEnable or callThisToResetFromPuzzle clears it.
 */
#include "game/care/sleep/sleepWakeUpLogic.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

namespace {
constexpr float kBugFixDelay = 0.45f;
constexpr int kFewestPokes = 2, kMostPokes = 4;
constexpr int kFirstPokeStep = 94, kWakeStep = 96;
constexpr int kTutorialWake = 3;

engine::Vector2 touchPoint(const engine::Transform& at) {
    // Measured from this object's own position, so a shift of the object counts as a move as well.
    const engine::Vector3 local = at.localPosition();
    return toyDrag::pointerWorld(nullptr) - engine::Vector2{local.x, local.y};
}
} // namespace

void sleepWakeUpLogic::onEnable() {
    count = 0;
    doNaht = false;
}

void sleepWakeUpLogic::onMouseDown() {
    const engine::Vector2 point = toyDrag::pointerWorld(nullptr);
    engine::Collider2D* hit = world().physics().overlapPoint(point);
    if (!hit || hit->gameObject().tag() != bodyTag || !ReturnInfo::canReact) return;
    const engine::Vector2 start = touchPoint(transform());
    startPosX = start.x;
    startPosY = start.y;
    listenMovement = true;
}

void sleepWakeUpLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("sleepLogicS", sleepLogicS);
    needs.need("lightSwitchLogicS", lightSwitchLogicS);
}

void sleepWakeUpLogic::update() {
    if (!listenMovement) return;
    const engine::Vector2 now = touchPoint(transform());
    currentPosX = now.x;
    currentPosY = now.y;
    // onceThanStop lets one press give a single poke by moving; the release clears it.
    if (onceThanStop || !dogPlayLogicS->isInMainLoop()) return;
    // Going from 1.0 to 1.6 on either axis is enough, since 0.6 is over pokeMove.
    if (currentPosX - startPosX > pokeMove || currentPosY - startPosY > pokeMove) {
        onceThanStop = startedPetting = true;
        wakeUp();
    }
}

void sleepWakeUpLogic::onMouseUp() {
    // Read before wakeUp, which may take the pet out of its main loop.
    isInMainLoop = dogPlayLogicS->isInMainLoop();
    hasEndedPetting = dogPlayLogicS->hasEndedPettingGet();
    listenMovement = false;
    if (ReturnInfo::canReact) {
        wakeUp();
        if (startedPetting) {
            if (isInMainLoop) {
                cancelInvoke("bugFix");
                invoke("bugFix", kBugFixDelay, [this] { bugFix(); });
            } else {
                startedPetting = false;
            }
        }
    }
    onceThanStop = false;
}

void sleepWakeUpLogic::wakeUp() {
    StartTutorial* tutorial = DogPlayLogic::tutorialRunning ? StartTutorial::current() : nullptr;
    if (!tutorial) {
        // A new draw at every poke: never the first, always by the fourth.
        const int needed = engine::Random::range(kFewestPokes, kMostPokes + 1);
        // The draw is 2, 3 or 4: a second poke wakes on a 2, a third on a 2 or a 3.
        if (++count < needed) return;
    } else {
        // Taken before tutorialPositions, which may move the step on. Steps 94 and 95 leave the
        // count alone; step 96 sets it to 4, which passes the 3 asked for below.
        const int step = tutorial->position;
        if (step >= kFirstPokeStep && step <= kWakeStep) {
            tutorial->tutorialPositions(0);
            if (step == kWakeStep) count = kMostPokes;
        }
        if (count < kTutorialWake) return;
    }
    if (doNaht) return;
    doNaht = true;
    sleepLogicS->sleepItemsOFF();
    count = 0;
    lightSwitchLogicS->wakeUpPet();
}

void sleepWakeUpLogic::bugFix() {
    if (!dogPlayLogicS->isInMainLoop() && startedPetting) {
        dogPlayLogicS->cancelPettingLoop();
        startedPetting = false;
    }
}

void sleepWakeUpLogic::callThisToResetFromPuzzle() {
    // A pending bugFix could otherwise cut off petting begun after the reset.
    cancelInvoke("bugFix");
    listenMovement = onceThanStop = startedPetting = doNaht = false;
    hasEndedPetting = true;
    ReturnInfo::canReact = true;
}

} // namespace paw
