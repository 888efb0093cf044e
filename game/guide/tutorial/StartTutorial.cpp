/*
 * Moves the tutorial's step counter and performs the step it lands on. Each advance goes through
 * tutorialPositions, which in the home scene first makes sure the references are bound, then
 * through tutorialPositionsSafe, which sets the counter, and performStep, which runs the row from
 * the step tables. A row then schedules the next advance, makes it at once, or leaves it to
 * another component. Timers are cancelled and started by name, so those names must match.
 */
#include "game/guide/tutorial/StartTutorial.hpp"

#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/steps/TutorialSteps.hpp"
#include "game/guide/tutorial/referencesForTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr int homeScene = 3;
constexpr float referencesRetry = 0.5f;
constexpr std::string_view referencesWatch = "getReferencesForTutorialScript";
constexpr std::string_view advanceRetry = "tutorialPositions";
} // namespace

void StartTutorial::start() {
    getReferencesForTutorialScript();
}

// Returns true once the references are held. On failure no field has been changed, so the call can
// simply be repeated. The pet's whining is stopped only when the binding is first made, since
// later calls return at the top.
bool StartTutorial::bindReferences() {
    if (referencesForTutorialS) return true;
    engine::GameObject* holder = world().find(referencesForTutorial::objectName);
    auto* references = holder ? holder->getComponent<referencesForTutorial>() : nullptr;
    if (!references) return false;
    referencesForTutorialS = references;
    if (ReturnInfo* info = ReturnInfo::Instance()) language = info->returnLanguage();
    ChooseBreedHeadBody = references->get("ChooseBreedHeadBody");
    DogReactsToTalkObject = references->get("DogReactsToTalk");
    Video_LOGIC = references->get("Video_LOGIC");
    if (DogReactsToTalkObject)
        if (auto* talk = DogReactsToTalkObject->getComponent<DogReactsToTalk>()) talk->stopWhineSystem();
    return true;
}

void StartTutorial::getReferencesForTutorialScript() {
    if (referencesForTutorialS) {
        // Keeps watching, so that a new home scene's holder is bound again.
        cancelInvoke(referencesWatch);
        invoke(std::string(referencesWatch), referencesRetry, [this] { getReferencesForTutorialScript(); });
        return;
    }
    cancelInvoke(referencesWatch);
    bindReferences();
}

void StartTutorial::startTutorial() {
    bindReferences();
    // The counter starts at -3, so a fresh start looks for step -2.
    if (!TutorialSteps::find(position + 1)) {
        // No step table for the start: the player plays without a tutorial rather than in one that
        // never moves.
        if (!loggedNoTable_)
            spdlog::warn("StartTutorial.startTutorial: no step {}, no tutorial run", position + 1);
        loggedNoTable_ = true;
        releaseHomeButtons();
        return;
    }
    DogPlayLogic::tutorialRunning = true;
    tutorialPositions(0);
}

void StartTutorial::tutorialPositions(int forcePosition) {
    if (GameManager::getCurrentScene() == homeScene) {
        // The counter has not moved yet, so the retry repeats the same request with the same
        // forcePosition. Cancelling first keeps a single retry pending however often this is
        // called. Other scenes go on without the references.
        if (!bindReferences()) {
            cancelInvoke(advanceRetry);
            invoke(std::string(advanceRetry), referencesRetry,
                   [this, forcePosition] { tutorialPositions(forcePosition); });
            return;
        }
        cancelInvoke(referencesWatch);
        cancelInvoke(advanceRetry);
    }
    tutorialPositionsSafe(forcePosition);
}

void StartTutorial::tutorialPositionsSafe(int forcePosition) {
    DogPlayLogic::tutorialRunning = true;
    if (language.empty())
        if (ReturnInfo* info = ReturnInfo::Instance()) language = info->returnLanguage();
    if (referencesForTutorialS) {
        if (!ChooseBreedHeadBody) ChooseBreedHeadBody = referencesForTutorialS->get("ChooseBreedHeadBody");
        if (!DogReactsToTalkObject) DogReactsToTalkObject = referencesForTutorialS->get("DogReactsToTalk");
        if (!Video_LOGIC) Video_LOGIC = referencesForTutorialS->get("Video_LOGIC");
    }
    // From 68, a 0 leads to 69, while 86 jumps straight to 86. Negative values also advance by
    // one.
    position = forcePosition > 0 ? forcePosition : position + 1;
    spdlog::info("StartTutorial.tutorialPositionsSafe: step {}", position);
    performStep(position);
    finalPosition = lastStep;
}

void StartTutorial::performStep(int step) {
    const TutorialStep* row = TutorialSteps::find(step);
    if (!row) return;
    // All needs are checked before any action runs, so a step is never half performed for lack of
    // a listed object.
    for (const std::string& name : row->needs) {
        if (need(name)) continue;
        // The counter already stands at this step, but its actions are left out and nothing is
        // scheduled.
        if (row->waitsForMissing) return;
        spdlog::error("StartTutorial.performStep: step {} misses {}", step, name);
        onEndTutorialError();
        return;
    }
    if (row->actions) row->actions(*this);
    // The actions may have ended the tutorial or destroyed this object, and then no further step
    // may be scheduled.
    if (ended()) return;
    switch (row->then) {
    case TutorialStep::Then::after:
        // Step 86, for example, waits 2 seconds here. The row's to is passed on as forcePosition,
        // so a positive value jumps and 0 takes the next step.
        delayTutorialPosition(row->seconds, row->to);
        break;
    case TutorialStep::Then::atOnce:
        // Nested call: the next step is performed before this one returns, with the home scene
        // check applied again.
        tutorialPositions(0);
        break;
    case TutorialStep::Then::waits:
        break;
    }
}

bool StartTutorial::isTutorialActive() const {
    // Step 0 counts as inactive too, like the final step and the value before the start.
    return position != 0 && position != finalPosition && position != notStarted;
}

StartTutorial* StartTutorial::current() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    return global ? &global->zaruScriptGet().startTutorialGet() : nullptr;
}

engine::GameObject* StartTutorial::need(std::string_view name) const {
    // The linked references come first; the search by name in the scene is the fallback, also
    // while nothing is bound.
    if (referencesForTutorialS)
        if (engine::GameObject* linked = referencesForTutorialS->get(name)) return linked;
    return world().find(name);
}

void StartTutorial::delayTutorialPosition(float seconds, int forcePosition) {
    // A timer rather than a step sequence: it keeps running while Zaru, who carries the machine, is hidden.
    invoke("delayTutorialPosition", seconds, [this, forcePosition] { tutorialPositions(forcePosition); });
}

} // namespace paw
