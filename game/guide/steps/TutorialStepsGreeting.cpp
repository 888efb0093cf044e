/*
 * Runs the opening of the tutorial: a timed greeting, the naming of the pet, three touches and six
 * room changes. Steps -2 to 3 go on by their timers, step 4 waits for the name, and step 5 either
 * schedules step 6 or ends the tutorial for a new pet. From step 6 on, a waiting step's request is
 * answered by the next step, which gives the star for it. BetweenScenesSave carries the given name
 * and the flag for a new pet's introduction, and both are read when needed instead of being kept
 * here.
 */
#include "game/guide/steps/TutorialStepsGreeting.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialStepParts.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <array>
#include <string>

namespace paw {

using engine::GameObject;
using Then = TutorialStep::Then;
using namespace tutorialParts;

namespace {
// Serves twice: as the length of step 3 and as the pause after the name is said in step 5.
constexpr float namingAdvance = 4;
constexpr float newPetEndDelay = 4;
constexpr float starsScale = 0.5f;
const engine::Vector2 namingWindowAt{0, -115};

// Without the extra texts this gives an empty view, and the step goes on with no words for the
// pet.
std::string_view doggoLine(const StartTutorial& t, int line) {
    const auto* texts = guideTexts::extra();
    return texts ? texts->newTutorialSayDoggo(t.language, line) : std::string_view();
}

std::string_view namePetLine(const StartTutorial& t, int line) {
    const auto* texts = guideTexts::extra();
    return texts ? texts->zaruSayNamePet(t.language, line) : std::string_view();
}

// False also when there is no BetweenScenesSave, so a true result tells the caller that the
// instance exists.
bool introducingNewPet() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    return carried && carried->newPetIntroShow;
}

// The home's naming window comes up on the coin counter's canvas, above the home's buttons.
void showNamingWindow(StartTutorial& t) {
    // Both lookups come before any change: if the canvas or the window is absent, nothing is moved
    // or shown.
    GameObject* coins = t.world().find("CanvasCoins");
    if (!coins) return;
    GameObject* window = t.need("NameYourPet_NOFF");
    if (!window) return;
    // The parent is changed first, since the anchored position counts from the parent, and the
    // window is activated last, when it is already in place.
    window->transform().setParent(&coins->transform(), false);
    if (auto* rect = window->getComponent<engine::RectTransform>()) rect->setAnchoredPosition(namingWindowAt);
    window->setActive(true);
}

// Handles the name given in the window and then takes one of two ways: the full tutorial goes on
// after a pause, while a new pet's introduction is closed.
void nameSaid(StartTutorial& t) {
    // The window has done its part once the name is given.
    if (GameObject* window = t.need("NameYourPet_NOFF")) window->setActive(false);
    showBubble(true);
    const BetweenScenesSave* carried = BetweenScenesSave::Instance();
    const std::string name = carried ? carried->stringHolder : std::string();
    t.zaruSay(name + std::string(namePetLine(t, 3)), false);
    t.owlTrigger("happy");
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx("happyowly", 0.5f);
    // An empty name leaves the bar's text as it is.
    if (GameObject* level = t.world().find(sceneObjects::LevelSystem); level && !name.empty())
        if (auto* bar = level->getComponent<ProgressBar>()) bar->setNameForced(name);
    // Past this branch the carried save is known to exist, since introducingNewPet() is true only
    // with an instance. That is why it is used below without a null check.
    if (!introducingNewPet()) {
        t.delayTutorialPosition(namingAdvance, 0);
        return;
    }
    // A new pet is only introduced: its name ends the tutorial.
    BetweenScenesSave::Instance()->newPetIntroShow = false;
    // An advance may still be pending if the name came during step 3. It is cancelled before the
    // end is scheduled, so it cannot carry a new pet on to step 6.
    cancelPending(t);
    // The lambda holds `t` by reference, so the StartTutorial has to be alive when the delay runs
    // out.
    t.invoke("onNewPetEnd", newPetEndDelay, [&t] { t.onNewPetEnd(); });
}

// Entering the step means the previous gesture was made, so the star is for that one while line
// and hand already ask for the next. Step 6 lays out three stars, and steps 7, 8 and 9 give one
// each.
void touchStep(StartTutorial& t, int line, std::string_view gesture) {
    t.owlTrigger("happy");
    t.sayLine(line, true);
    t.oneStar();
    handAt(t, bodyArea(t), 0.5f, -1, gesture);
}

// Called once per room change: step 10 lays out six stars, steps 11 to 15 give five and step 16
// the sixth. The hand is left where step 10 put it.
void roomChanged(StartTutorial& t, std::string_view count) {
    t.owlTrigger("happy");
    t.oneStar();
    petSays(t, count);
}

// The lambda keeps only the pointer, so `count` has to be a literal or otherwise outlive the
// table.
TutorialStep roomStep(int number, const char* count) {
    return {.number = number, .needs = {}, .actions = [count](StartTutorial& t) { roomChanged(t, count); }};
}
} // namespace

std::span<const TutorialStep> greetingTutorialSteps() {
    // Nineteen rows, from -2 to 16 with 0 among them. The size has to grow with each row added.
    static const std::array<TutorialStep, 19> rows{
        TutorialStep{.number = -2,
                     .needs = {"ChooseBreedHeadBody"},
                     .actions =
                         [](StartTutorial& t) {
                             // The timed rows that start here take 2 + 0.25 + 1.5 + 3 + 4 = 10.75
                             // seconds until step 3 brings up the naming window.
                             t.setStatsForTutorial();
                             lockTheHome(t);
                             // Stays hidden while only the pet speaks; step 2 shows it again for
                             // Zaru's first line.
                             showBubble(false);
                             if (zaruTalksMain* zaru = guide())
                                 zaru->goToThisPositionWithOffsetTutorial(headArea(t), -2.8f, 3.2f, 0.5f);
                         },
                     .then = Then::after,
                     .seconds = 2},
        TutorialStep{.number = -1,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // The reaction is played only if the video object and its
                             // DogPlayLogic are both there. The pet's line follows in any case.
                             if (t.Video_LOGIC)
                                 if (auto* pet = t.Video_LOGIC->getComponent<DogPlayLogic>())
                                     pet->headReaction();
                             petSays(t, doggoLine(t, 1));
                         },
                     .then = Then::after,
                     .seconds = 0.25f},
        TutorialStep{.number = 0,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.owlTrigger("fly");
                             t.moveBy(0, 1.25f, 0.15f);
                         },
                     .then = Then::after,
                     .seconds = 1.5f},
        TutorialStep{.number = 1,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.moveBy(6.5f, -5, 0.5f);
                             petSays(t, doggoLine(t, 2));
                         },
                     .then = Then::after,
                     .seconds = 3},
        TutorialStep{.number = 2,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             showBubble(true);
                             // Only the greeting differs here. Both cases share the naming steps
                             // and part again in nameSaid().
                             if (introducingNewPet())
                                 t.zaruSay(namePetLine(t, 4), false);
                             else
                                 t.sayLine(1, false);
                         },
                     .then = Then::after,
                     .seconds = 4},
        TutorialStep{.number = 3,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.moveBy(2, 0, 0.5f);
                             showBubble(true);
                             t.zaruSay(namePetLine(t, 1), false);
                             // The window is up from this step on, so a name can be confirmed
                             // before step 4 has begun.
                             showNamingWindow(t);
                         },
                     .then = Then::after,
                     .seconds = namingAdvance},
        // Waits for the naming window's confirm, which jumps to 5.
        TutorialStep{.number = 4,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             showBubble(true);
                             t.zaruSay(namePetLine(t, 2), false);
                             // If the input field is not found, only the hand is left out; the
                             // line is said and the step still waits for the name.
                             if (GameObject* field = t.world().find("FeatherTextInput"))
                                 handAt(t, field, 0.5f, -1);
                         }},
        // Goes on by itself, unless a new pet's introduction ends here.
        TutorialStep{.number = 5, .needs = {}, .actions = nameSaid},
        // Cancels the advance still pending when the name came during step 3.
        TutorialStep{.number = 6,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             cancelPending(t);
                             // First offered here, so a new pet's introduction, which ends at step
                             // 5, never gets this far.
                             if (zaruTalksMain* zaru = guide()) zaru->showSkipTutorialBtn();
                             t.sayLine(2, true);
                             t.starsRowAtZaru(3, starsScale);
                             t.moveBy(1.75f, -1.75f, 0.5f);
                             handAt(t, headArea(t), -2.5f, 0.5f, "click");
                         }},
        TutorialStep{.number = 7, .needs = {}, .actions = [](StartTutorial& t) { touchStep(t, 3, "click"); }},
        TutorialStep{.number = 8, .needs = {}, .actions = [](StartTutorial& t) { touchStep(t, 4, "pet"); }},
        TutorialStep{.number = 9,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.owlTrigger("happy");
                             t.sayLine(5, true);
                             // The third and last star of the row from step 6. The hand is then
                             // sent out, as nothing is asked for until step 10.
                             t.oneStar();
                             if (lerpingGlobal* global = lerpingGlobal::Instance())
                                 global->handHelpersetTriggerAnim("out");
                         },
                     .then = Then::after,
                     .seconds = 1},
        TutorialStep{.number = 10,
                     .needs = {"RightHouse", "SwitchHouses_GLOBAL"},
                     .actions =
                         [](StartTutorial& t) {
                             t.owlTrigger("fly");
                             t.sayLine(6, true);
                             t.flyTo("RightHouse", 0.5f, 7.5f, 0.7f);
                             handAt(t, t.need("RightHouse"), 0.55f, 1.3f);
                             // Has to be switched on here, because steps 10 to 15 each wait for a
                             // change of room.
                             if (SwitchHousesLogic* rooms = roomSwitch(t)) rooms->setClickableSwitcher(true);
                             t.starsRowInPlace(6);
                         }},
        roomStep(11, "1"),
        roomStep(12, "2"),
        roomStep(13, "3"),
        roomStep(14, "4"),
        roomStep(15, "5"),
        TutorialStep{.number = 16,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // The row has no `then`, so this call is what leads on to the next
                             // step.
                             t.delayTutorialPosition(1, 0);
                             roomChanged(t, "6 :)");
                             // Closed again at the sixth change, so the switch takes no seventh
                             // while the advance is pending.
                             if (SwitchHousesLogic* rooms = roomSwitch(t)) rooms->setClickableSwitcher(false);
                             // Takes away the hand that has been at RightHouse since step 10.
                             t.hideHand();
                         }},
    };
    return rows;
}

} // namespace paw
