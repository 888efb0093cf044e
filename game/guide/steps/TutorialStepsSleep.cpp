/*
 * Holds the rows the step machine performs from number 86 to 97, when the tired pet is put to bed
 * and woken again. StartTutorial looks up a row by its number, checks the objects in needs and
 * calls actions with itself, so the functions here keep no state and act only through the machine
 * they are given. Rows with Then::after move on by their own timer, while the waiting rows stay
 * until another component advances the counter. The helpers in the unnamed namespace hold actions
 * that are too long for the table or shared between rows.
 */
#include "game/guide/steps/TutorialStepsSleep.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialStepParts.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <array>

namespace paw {

using engine::GameObject;
using Then = TutorialStep::Then;
using namespace tutorialParts;

namespace {
constexpr float starsScale = 0.5f;
constexpr int wakeUpCoins = 3;
// Shared by steps 90 and 92, so the hand points at the same spot for switching the light off and
// on.
constexpr float switchHandX = -0.75f, switchHandY = -0.25f;
// Zaru above the room sign stays whole on the screen; he steps aside from the skip button himself.
constexpr float aboveTheSign = 7.3f;
constexpr float skipX = 875, skipY = -80;

// Every lookup here is optional. Neither the voice nor the stats panel is listed in the needs of
// row 86, so a missing one skips its part and the tutorial goes on, instead of ending with an
// error.
void backHome(StartTutorial& t) {
    t.safetyStatsDo();
    t.skipBtnPosition(3, skipX, skipY);
    lockTheHome(t);
    DogPlayLogic::tutorialRunning = true;
    if (DogReactsToTalk* voice = petVoice(t)) voice->thisTutMadeMeTiredSay();
    // Comes after safetyStatsDo, so that the emptied energy is the last word on the stats in this
    // step.
    if (GameObject* panel = t.need("Stats"))
        if (auto* needs = panel->getComponent<statsLogic>()) needs->setEnergyToZeroTutorial();
}

void zaruAtTheSign(StartTutorial& t) {
    t.flyTo("RightHouse", 0.5f, aboveTheSign, 0.7f);
}

void handAtTheSwitch(StartTutorial& t) {
    t.objHandHelper(t.need("LightSwitch"), 0, switchHandX, switchHandY, true);
}

// Row 90 lists LightSwitch in its needs, and performStep checks those first, so the switch has
// been found by the time this runs.
void lightsOut(StartTutorial& t) {
    zaruAtTheSign(t);
    t.sayLine(39, true);
    t.ObjDisImgRay(t.need("LightSwitch"), true);
    handAtTheSwitch(t);
}
} // namespace

std::span<const TutorialStep> sleepTutorialSteps() {
    // Built on the first call and kept for the rest of the program, which keeps the returned span
    // valid. The size is part of the type: a new row needs a higher count.
    static const std::array<TutorialStep, 12> rows{
        TutorialStep{.number = 86, .needs = {}, .actions = backHome, .then = Then::after, .seconds = 2},
        TutorialStep{.number = 87,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.flyTo("ChooseBreedHeadBody", 0, -1.5f, 0.5f);
                             t.sayLine(37, false);
                         },
                     .then = Then::after,
                     .seconds = 3.5f},
        // Waits for the bedroom.
        TutorialStep{.number = 88,
                     .needs = {"SwitchHouses_GLOBAL"},
                     .actions =
                         [](StartTutorial& t) {
                             zaruAtTheSign(t);
                             handAt(t, t.need("RightHouse"), 0.55f, 1.3f);
                             // The row of three matches the stars that follow in steps 89, 91 and
                             // 93.
                             t.starsRowAtZaru(3, starsScale);
                             t.sayLine(38, true);
                             if (SwitchHousesLogic* rooms = roomSwitch(t)) rooms->setClickableSwitcher(true);
                         }},
        starStep(89, Then::after, 1),
        // Waits for the light turned off.
        TutorialStep{.number = 90, .needs = {"LightSwitch"}, .actions = lightsOut},
        TutorialStep{.number = 91,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // The hand still points at the switch from step 90 and has to go
                             // before the star is given.
                             t.hideHand();
                             starAndHappy(t);
                         },
                     .then = Then::after,
                     .seconds = 2},
        // Waits for the light turned on.
        TutorialStep{.number = 92,
                     .needs = {"LightSwitch"},
                     .actions =
                         [](StartTutorial& t) {
                             t.sayLine(40, true);
                             handAtTheSwitch(t);
                         }},
        starStep(93, Then::after, 2),
        // Waits for the pokes that wake the pet.
        TutorialStep{.number = 94,
                     .needs = {"ChooseBreedHeadBody"},
                     .actions =
                         [](StartTutorial& t) {
                             // Three advances lead from here to step 97 (94 to 95, 95 to 96, 96 to
                             // 97), one for each star in the row.
                             t.starsRowInPlace(3);
                             t.sayLine(41, true);
                             handAt(t, t.need("ChooseBreedHeadBody"), 0.45f, -0.45f);
                         }},
        starStep(95),
        starStep(96),
        TutorialStep{.number = 97,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.hideHand();
                             // Gives three coins, where oneStar gives one by default.
                             t.oneStar(wakeUpCoins);
                             t.owlTrigger("happy");
                             t.flyTo("ChooseBreedHeadBody", 0, 0, 0.5f);
                             t.sayLine(5, true);
                         },
                     .then = Then::after,
                     .seconds = 4},
    };
    return rows;
}

} // namespace paw
