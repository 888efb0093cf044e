/*
 * Supplies the closing rows of the tutorial: the daily list, the walk schedule, the settings menu
 * and Zaru's goodbye. Steps that need a press point the hand at the button and wait, while the
 * talking steps between them go on by their own timers. Zaru's position carries over from step to
 * step, because some rows move him relative to where the row before left him. The last rows send
 * Zaru away, fade the music and end the tutorial.
 */
#include "game/guide/steps/TutorialStepsFarewell.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialStepParts.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <array>

namespace paw {

using engine::GameObject;
using Then = TutorialStep::Then;
using namespace tutorialParts;

namespace {
// Delay before showHandAttentionToZaru runs while step 101 waits for the list to be closed.
constexpr float listCloseAttention = 0.5f;
constexpr float musicFade = 2;

// Null without the hub object or its component. Step 108 then still shows the hand but leaves the
// menu buttons as they are.
MainButtonsLogic* buttonHub(const StartTutorial& t) {
    GameObject* hub = t.need("ButtonsScript");
    return hub ? hub->getComponent<MainButtonsLogic>() : nullptr;
}

// The walk schedule window of the pet's routine scheduler, which the home opens from its discipline button.
void showWalkSchedule(const StartTutorial& t) {
    // Used only as a test that the object is there; without it the schedule stays closed.
    if (!t.need("OnCreate")) return;
    GameObject* video = t.need("Video_LOGIC");
    auto* pet = video ? video->getComponent<DogPlayLogic>() : nullptr;
    // Every link from the video object to the schedule window may be absent, and the window is
    // opened only if the whole chain holds.
    disciplineTimeGames* routines = pet ? pet->disciplineTimeGamesS.get() : nullptr;
    if (routines && routines->Schedule_NOFF) routines->Schedule_NOFF->setActive(true);
}

// Zaru flies off and the music fades out, to stay silent through the end.
void zaruLeaves(StartTutorial& t) {
    t.canShowFriendsIfThereAre = true;
    if (zaruTalksMain* zaru = guide()) zaru->zaruGoOut();
    // Step 115 moves on after 0.5 seconds while the fade is given 2, so the music is still fading
    // when the next step begins.
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->setAudioVolumeLerping(0, musicFade);
    if (DogReactsToTalk* voice = petVoice(t)) voice->ohYouAreBackSayB();
}

} // namespace

std::span<const TutorialStep> farewellTutorialSteps() {
    // Eighteen rows for 98 to 115 and one for StartTutorial::lastStep. A size larger than the list
    // would add default rows numbered 0.
    static const std::array<TutorialStep, 19> rows{
        // Waits for the daily list opened.
        TutorialStep{.number = 98,
                     .needs = {"ActivitiesButton"},
                     .actions =
                         [](StartTutorial& t) {
                             t.starsRowInPlace(3);
                             // Gives back the activities button that lockTheHome switched off.
                             // This step waits for that button's press and could not go on
                             // otherwise.
                             toTheDailyList(t, true);
                         }},
        TutorialStep{.number = 99,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // Takes the hand off the list button, where step 98 left it.
                             t.hideHand();
                             starAndHappy(t);
                             t.sayLine(42, true);
                         },
                     .then = Then::after,
                     .seconds = 4},
        TutorialStep{.number = 100,
                     .needs = {"TitleBonus"},
                     .actions =
                         [](StartTutorial& t) {
                             // The title belongs to the daily list, so this step relies on the
                             // list still being open from step 98.
                             t.flyTo("TitleBonus", 5.5f, 1, 0.5f);
                             t.sayLine(43, true);
                         },
                     .then = Then::after,
                     .seconds = 4},
        // Waits for the daily list closed.
        TutorialStep{.number = 101,
                     .needs = {"Close_BtnClip"},
                     .actions =
                         [](StartTutorial& t) {
                             GameObject* close = t.need("Close_BtnClip");
                             // Lets the close button take the press before the hand points at it,
                             // since this step goes on only when the list is closed.
                             t.ObjDisImgRay(close, true);
                             handAt(t, close, 0.45f, -0.45f);
                             // Drops a timer of the same name that may still be pending, so that
                             // the one set below is the only one to fire.
                             t.cancelInvoke("showHandAttentionToZaru");
                             // The callback keeps a pointer to the machine, so the machine has to
                             // outlive the timer or cancel it.
                             t.invoke("showHandAttentionToZaru", listCloseAttention,
                                      [machine = &t] { machine->showHandAttentionToZaru(); });
                             t.sayLine(13, true);
                         }},
        TutorialStep{.number = 102,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.sayLine(5, true);
                             t.hideHand();
                             t.oneStar(3);
                             t.owlTrigger("happy");
                         },
                     .then = Then::after,
                     .seconds = 1},
        TutorialStep{.number = 103,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.oneStar(11);
                             t.hideHand();
                             t.owlTrigger("happy");
                             // Brings Zaru to a known spot. The 5 seconds before the next step
                             // leave the half-second flight ample time to end, which matters
                             // because step 104 moves him relative to it.
                             t.flyTo("ChooseBreedHeadBody", 0, 0, 0.5f);
                         },
                     .then = Then::after,
                     .seconds = 5},
        TutorialStep{.number = 104,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.moveBy(-6, -1.65f, 0.5f);
                             t.sayLine(44, true);
                             // Opens the window whose set button step 106 points at. Steps 104 and
                             // 105 talk for 4 seconds each, so the player sees it for about 8
                             // seconds before being asked to press.
                             showWalkSchedule(t);
                         },
                     .then = Then::after,
                     .seconds = 4},
        TutorialStep{.number = 105,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.owlTrigger("poke");
                             t.sayLine(45, false);
                         },
                     .then = Then::after,
                     .seconds = 4},
        // Waits for the schedule's set button.
        TutorialStep{.number = 106,
                     .needs = {"OK_ACCEPT"},
                     .actions =
                         [](StartTutorial& t) {
                             // One star for the one press that step 106 waits for, lit by step
                             // 107.
                             t.starsRowInPlace(1);
                             t.sayLine(46, true);
                             handAt(t, t.need("OK_ACCEPT"), 0.5f, -0.5f);
                         }},
        TutorialStep{.number = 107,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.oneStar(3);
                             t.hideHand();
                             t.owlTrigger("happy");
                             t.sayLine(5, true);
                         },
                     .then = Then::after,
                     .seconds = 3},
        // Waits for the menu opened; only the menu button itself takes the press.
        TutorialStep{.number = 108,
                     .needs = {"DogSayHolder", "TripleButtonSettings"},
                     .actions =
                         [](StartTutorial& t) {
                             t.flyTo("DogSayHolder", -1, -0.7f, 0.5f);
                             // Two stars for opening and closing the menu; steps 109 and 111 light
                             // them.
                             t.starsRowInPlace(2);
                             sayExtra(t, 1);
                             // Called directly because handAt does not pass on objHandHelper's
                             // fifth argument. Step 110 does the same for the close button.
                             t.objHandHelper(t.need("TripleButtonSettings"), 0, -1.35f, -1.35f, true);
                             if (MainButtonsLogic* hub = buttonHub(t)) {
                                 // The group is switched off first and the menu button on
                                 // afterwards; in the reverse order the group call could switch
                                 // the menu button off again, and the step would wait for a press
                                 // that cannot come.
                                 hub->trippleBtnsClickableSet(false);
                                 hub->setClickableTrippleBtn(true);
                             }
                         }},
        TutorialStep{.number = 109,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // Relative to the place beside the cloud that step 108 flew Zaru to.
                             t.moveBy(-2.5f, 0, 0.2f);
                             t.hideHand();
                             t.oneStar();
                             sayExtra(t, 2);
                         },
                     .then = Then::after,
                     .seconds = 2.5f},
        // Waits for the menu closed.
        TutorialStep{.number = 110,
                     .needs = {"CloseBtnTripple"},
                     .actions =
                         [](StartTutorial& t) {
                             t.objHandHelper(t.need("CloseBtnTripple"), 0, -0.5f, -0.5f, true);
                             t.sayLine(13, true);
                         }},
        TutorialStep{.number = 111,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // From here to the end nothing waits for the player. Counted from
                             // this step, 112 starts at 3.5 seconds, 113 at 7.5, 114 at 11.5, 115
                             // at 13.5, and the step after it at 14.
                             t.hideHand();
                             t.oneStar(11);
                             t.owlTrigger("happy");
                             t.sayLine(32, true);
                         },
                     .then = Then::after,
                     .seconds = 3.5f},
        TutorialStep{.number = 112,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.flyTo("ChooseBreedHeadBody", 0, 0, 0.5f);
                             t.sayLine(33, true);
                         },
                     .then = Then::after,
                     .seconds = 4},
        TutorialStep{.number = 113,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // Aims at the same object as step 112 but 5 units to the left, so
                             // Zaru slides aside for his next line.
                             t.flyTo("ChooseBreedHeadBody", -5, 0, 0.5f);
                             t.sayLine(34, false);
                         },
                     .then = Then::after,
                     .seconds = 4},
        TutorialStep{.number = 114,
                     .needs = {},
                     .actions = [](StartTutorial& t) { t.sayLine(35, false); },
                     .then = Then::after,
                     .seconds = 2},
        TutorialStep{.number = 115, .needs = {}, .actions = zaruLeaves, .then = Then::after, .seconds = 0.5f},
        TutorialStep{.number = StartTutorial::lastStep,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // zaruLeaves sets this too. Setting it again here means the end does
                             // not depend on step 115 having run.
                             t.canShowFriendsIfThereAre = true;
                             // The row keeps the default Then::waits, so the table leads nowhere
                             // after this and the ending is left to onEndTutorial.
                             t.onEndTutorial(true);
                         }},
    };
    return rows;
}

} // namespace paw
