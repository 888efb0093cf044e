/*
 * Building blocks shared by the tutorial's step tables: actions that move Zaru, the hand and the
 * stars through StartTutorial, and functions that build ready-made rows. The lookups give null
 * when an object or component is missing. lockTheHome takes the activities button away at the
 * start, and toTheDailyList gives it back when the daily list is due. bowlSteps strings starStep,
 * pourStep and pouredStep into eight rows; their actions run long after the table is built, so
 * whatever they capture has to own its data.
 */
#include "game/guide/steps/TutorialStepParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <string>

namespace paw::tutorialParts {

namespace {
activateBreedTouch* touchRig(const StartTutorial& tutorial) {
    engine::GameObject* rig = tutorial.need("activateBreedTouchS");
    return rig ? rig->getComponent<activateBreedTouch>() : nullptr;
}

engine::GameObject* areaOf(engine::Collider2D* collider) {
    return collider ? &collider->gameObject() : nullptr;
}
} // namespace

// Null here means that there is no lerpingGlobal instance, since the script itself comes back as a
// reference.
zaruTalksMain* guide() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    return global ? &global->zaruScriptGet() : nullptr;
}

void showBubble(bool shown) {
    if (zaruTalksMain* zaru = guide()) zaru->zaruShowHideText(shown);
}

DogReactsToTalk* petVoice(const StartTutorial& tutorial) {
    // The object set on the machine wins and the lookup by name is only the fallback. If the set
    // object lacks the component the result is null; the named object is not tried then.
    engine::GameObject* voice = tutorial.DogReactsToTalkObject.get();
    if (!voice) voice = tutorial.need("DogReactsToTalk");
    return voice ? voice->getComponent<DogReactsToTalk>() : nullptr;
}

void petSays(const StartTutorial& tutorial, std::string_view text) {
    if (DogReactsToTalk* voice = petVoice(tutorial)) voice->dogsaytext(std::string(text), false, 0, false);
}

// The life span comes last here but goes second to objHandHelper. The hand is placed before its
// gesture is triggered.
void handAt(StartTutorial& tutorial, engine::GameObject* target, float dx, float dy, std::string_view gesture,
            float lifeSpan) {
    tutorial.objHandHelper(target, lifeSpan, dx, dy);
    if (!gesture.empty())
        if (lerpingGlobal* global = lerpingGlobal::Instance()) global->handHelpersetTriggerAnim(gesture);
}

engine::GameObject* headArea(const StartTutorial& tutorial) {
    activateBreedTouch* rig = touchRig(tutorial);
    return rig ? areaOf(rig->headColiderGet()) : nullptr;
}

engine::GameObject* bodyArea(const StartTutorial& tutorial) {
    activateBreedTouch* rig = touchRig(tutorial);
    return rig ? areaOf(rig->bodyColiderGet()) : nullptr;
}

void cancelPending(StartTutorial& tutorial) {
    // Timers and sequences are stopped by separate calls; either kind left running could still act
    // on the tutorial after the caller believes it halted.
    tutorial.cancelInvoke();
    tutorial.stopAllSequences();
}

void lockTheHome(StartTutorial& t) {
    if (engine::GameObject* hubObject = t.need("ButtonsScript"))
        if (auto* hub = hubObject->getComponent<MainButtonsLogic>()) {
            // The animator is optional, but the action button is made unclickable with or without
            // it.
            if (hub->btnMainAnim) hub->btnMainAnim->setBool(MainButtonsLogic::stopClicks, true);
            hub->setActionBtnClickable(false);
        }
    // The hand's picture sits on its first child, so the child count is checked before child 0 is
    // read.
    if (engine::GameObject* hand = t.need("TUTORIAL_Hand"); hand && hand->childCount() > 0)
        if (auto* sprite = hand->child(0).getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    for (std::string_view name :
         {"TripleButtonSettings", "cameraButton", "SpeakButton", "ActivitiesButton", "CoinsAnimate"})
        t.ObjDisImgRay(t.need(name), false);
    // The activities button loses its Button component's enabled state on top of the ObjDisImgRay
    // call above. toTheDailyList has to undo both before the button can be pressed again.
    if (engine::GameObject* activities = t.need("ActivitiesButton"))
        if (auto* button = activities->getComponent<engine::Button>()) button->setEnabled(false);
}

SwitchHousesLogic* roomSwitch(const StartTutorial& t) {
    engine::GameObject* rooms = t.need("SwitchHouses_GLOBAL");
    return rooms ? rooms->getComponent<SwitchHousesLogic>() : nullptr;
}

void petWishes(const StartTutorial& tutorial, int wishID) {
    if (DogReactsToTalk* voice = petVoice(tutorial)) voice->whineSystemTutorialLearn(wishID);
}

// Step 47 passes false for `flies`, which leaves out only the "fly" trigger; Zaru is still moved
// to the cloud.
void wishStep(StartTutorial& tutorial, int wishID, float zaruX, float zaruY, int line, bool flies) {
    petWishes(tutorial, wishID);
    tutorial.findObjHandHelper(wishButton, 0, 0.5f, 0.5f);
    if (flies) tutorial.owlTrigger("fly");
    tutorial.flyTo("DogSayHolder", zaruX, zaruY, 0.5f);
    tutorial.sayLine(line, false);
}

engine::GameObject* firstShelfItem(const StartTutorial& tutorial) {
    engine::GameObject* shelf = tutorial.need("SelectItemsGeneral");
    return shelf && shelf->childCount() > 0 ? &shelf->child(0) : nullptr;
}

void toTheShelf(StartTutorial& tutorial) {
    // One lookup serves both calls, so Zaru and the hand aim at the same slot.
    engine::GameObject* item = firstShelfItem(tutorial);
    if (zaruTalksMain* zaru = guide()) zaru->goToThisPositionWithOffsetTutorial(item, -4.45f, -2, 0.5f);
    handAt(tutorial, item, handX, handY);
}

void starAndHappy(StartTutorial& tutorial) {
    tutorial.oneStar();
    tutorial.owlTrigger("happy");
}

// `seconds` counts only together with Then::after: starStep(52, Then::after, 1) goes on to 53 a
// second later, while starStep(50) stays until something else advances the machine.
TutorialStep starStep(int number, TutorialStep::Then then, float seconds) {
    return {.number = number, .needs = {}, .actions = starAndHappy, .then = then, .seconds = seconds};
}

void enableButton(engine::GameObject* object, bool on) {
    // A null object and an object without a Button end the same way, with nothing changed.
    auto* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->setEnabled(on);
    button->setInteractable(on);
}

void toTheDailyList(StartTutorial& tutorial, bool stars) {
    engine::GameObject* activities = tutorial.need("ActivitiesButton");
    // Reverses what lockTheHome did to this button. It must happen in the step that shows the
    // button, because that step waits for the press.
    enableButton(activities, true);
    tutorial.ObjDisImgRay(activities, true);
    tutorial.flyTo("ActivitiesButton", 2.85f, -0.5f, 0.5f);
    handAt(tutorial, activities, 1, -0.75f);
    tutorial.sayLine(13, stars);
}

void pourStep(StartTutorial& tutorial, std::string_view holder, int line) {
    constexpr float holderHandLife = 2.25f;
    tutorial.flyTo("ActivitiesButton", 3, -0.5f, 0.5f);
    tutorial.owlTrigger("fly");
    tutorial.sayLine(line, true);
    tutorial.findObjHandHelper(holder, holderHandLife, handX, handY);
    // Sets out three stars, which the next three rows of bowlSteps light one by one.
    tutorial.starsRowInPlace(3);
}

void pouredStep(StartTutorial& tutorial) {
    // Schedules the advance from inside the action, which is why this step's row in bowlSteps
    // keeps the default Then::waits.
    tutorial.delayTutorialPosition(1, 0);
    starAndHappy(tutorial);
    tutorial.moveBy(0, -4.7f, 0.25f);
}

// With `first` 50, steps 50 to 52 light a star for each item, 53 shows the pouring, 54 to 56 light
// a star for the drops and 57 cheers. Step 52 moves on by itself after a second, and 57 after
// `cheerSeconds`.
std::array<TutorialStep, 8> bowlSteps(int first, std::string_view holder, int pourLine, float cheerSeconds) {
    using Then = TutorialStep::Then;
    // The row's action outlives this call, so it captures its own copy of the name instead of a
    // view into the caller's text.
    const std::string filled(holder);
    return {
        starStep(first),
        starStep(first + 1),
        starStep(first + 2, Then::after, 1),
        // Waits for the drops in the bowl.
        TutorialStep{.number = first + 3,
                     .needs = {},
                     .actions = [filled, pourLine](StartTutorial& t) { pourStep(t, filled, pourLine); }},
        starStep(first + 4),
        starStep(first + 5),
        TutorialStep{.number = first + 6, .needs = {}, .actions = pouredStep},
        TutorialStep{.number = first + 7,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.owlTrigger("happy");
                             t.sayLine(5, false);
                         },
                     .then = Then::after,
                     .seconds = cheerSeconds},
    };
}

// Copies `more`, so a temporary array such as the result of bowlSteps may be passed straight in.
std::vector<TutorialStep> joined(std::vector<TutorialStep> rows, std::span<const TutorialStep> more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

void sayExtra(StartTutorial& tutorial, int line) {
    const auto* texts = guideTexts::extra();
    // zaruSay is called even when there is no table of extra texts.
    tutorial.zaruSay(texts ? texts->zaruTutorialSayExtra(tutorial.language, line) : std::string_view(), true);
}

} // namespace paw::tutorialParts
