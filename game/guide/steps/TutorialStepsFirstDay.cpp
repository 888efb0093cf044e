/*
 * Holds the rows from the daily list's lesson to the checkpoint, along with the hand actions that
 * some of those rows start by name. A row either goes on by its own `then` and `seconds`, or stays
 * until something outside the table moves the tutorial on. Steps 63 to 65 do nothing visible
 * themselves: they schedule a named hand action, and that action moves Zaru or the hand and says
 * the line. The names passed to delayedShowHandHelper therefore have to match the names in the
 * second table. Both tables are built on the first call and live until the program ends, so the
 * returned spans stay valid.
 */
#include "game/guide/steps/TutorialStepsFirstDay.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialStepParts.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

#include <array>

namespace paw {

using engine::GameObject;
using Then = TutorialStep::Then;
using namespace tutorialParts;

namespace {
// The delays add up along a chain: "64a" runs 1 after step 64 begins and "64" another 4.5 later,
// so 5.5 in total. In the same way step 65 is left 1 + 1.5 = 2.5 after it begins.
constexpr float handDelay = 1, offerHandDelay = 4.5f, dayEndAdvance = 1.5f;
// Has to equal the number of the row that starts "64a". The "64" action compares the tutorial's
// position with it and does nothing when they differ.
constexpr int snackAdStep = 64;

// The lambda keeps the pointer, not the text, so `hand` has to outlive the table; string literals
// do. The two zeros are no real offset, as the named action places the hand itself.
TutorialStep delayedHandStep(int number, const char* hand) {
    return {.number = number, .needs = {}, .actions = [hand](StartTutorial& t) {
                t.delayedShowHandHelper(hand, handDelay, 0, 0);
            }};
}
} // namespace

std::span<const TutorialStep> firstDayTutorialSteps() {
    // Eleven rows for 58 to 68. The size is written out, so a new row needs it raised, and a size
    // left too large would add default rows at the end.
    static const std::array<TutorialStep, 11> rows{
        // Waits for the daily list opened.
        TutorialStep{.number = 58,
                     .needs = {"ActivitiesButton"},
                     .actions = [](StartTutorial& t) { toTheDailyList(t, false); }},
        // The list stays open while Zaru explains it.
        TutorialStep{.number = 59,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.hideHand();
                             t.flyTo("ActivitiesButton", 2.85f, 0.5f, 0.5f);
                             t.sayLine(25, false);
                             // The close button takes no touches during these five seconds. Step
                             // 60 has to give them back, because it waits for the list to be
                             // closed.
                             t.ObjDisImgRay(t.need("Close_BtnClip"), false);
                         },
                     .then = Then::after,
                     .seconds = 5},
        // Waits for the daily list closed.
        TutorialStep{.number = 60,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.sayLine(13, false);
                             t.ObjDisImgRay(t.need("Close_BtnClip"), true);
                             t.findObjHandHelper("Close_BtnClip", 0, 0.45f, -0.45f);
                         }},
        TutorialStep{.number = 61,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             GameObject* activities = t.need("ActivitiesButton");
                             // The daily list has been dealt with, so its button is switched off
                             // before the snack steps. The row then goes on at once, with nothing
                             // to wait for.
                             enableButton(activities, false);
                             t.ObjDisImgRay(activities, false);
                         },
                     .then = Then::atOnce},
        // Waits for the cloud, which leads to the kitchen.
        TutorialStep{.number = 62,
                     .needs = {"DogSayHolder"},
                     .actions =
                         [](StartTutorial& t) {
                             // The consent form is asked for only when a CloudGet exists; the
                             // pet's wish is made either way, so the step can still be completed.
                             if (CloudGet* cloud = CloudGet::instance) cloud->showConsentForm();
                             wishStep(t, wish::snackGiveID, -1, -0.7f, 22, false);
                         }},
        // Waits for the snack button.
        delayedHandStep(63, "63"),
        // Waits for the snack ad's outcome.
        delayedHandStep(64, "64a"),
        // The hand action schedules the advance.
        delayedHandStep(65, "65"),
        TutorialStep{.number = 66,
                     .needs = {},
                     .actions = [](StartTutorial& t) { t.owlTrigger("happy"); },
                     .then = Then::after,
                     .seconds = 5},
        TutorialStep{.number = 67,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.hideHand();
                             t.owlTrigger("happy");
                         },
                     .then = Then::after,
                     .seconds = 7},
        // Waits for the memories scene, which the first level-up opens.
        TutorialStep{.number = StartTutorial::checkpointStep,
                     .needs = {},
                     .actions =
                         [](StartTutorial&) {
                             // Saved as the step begins, not when it ends, so a start that happens
                             // during the wait already finds it. Row number and saved value come
                             // from the same constant and cannot drift apart.
                             ReturnInfo::E3saveInt(StartTutorial::checkpointKey,
                                                   StartTutorial::checkpointStep);
                             // Comes after the save, which does not depend on Zaru being there.
                             if (zaruTalksMain* zaru = guide()) zaru->zaruGoOut();
                         }},
    };
    return rows;
}

// Each entry is reached by its name from a delayedShowHandHelper call: "63", "64a" and "65" from
// the rows above, "64" from within "64a".
std::span<const TutorialHandAction> firstDayTutorialHandActions() {
    static const std::array<TutorialHandAction, 4> actions{
        TutorialHandAction{.name = "63",
                           .needs = {"SnackB_3"},
                           .actions =
                               [](StartTutorial& t) {
                                   handAt(t, t.need("SnackB_3"), handX, handY);
                                   t.sayLine(13, false);
                               }},
        TutorialHandAction{.name = "64a",
                           .needs = {"SelectItemsGeneral"},
                           .actions =
                               [](StartTutorial& t) {
                                   t.flyTo("SelectItemsGeneral", -3.25f, -1.5f, 0.5f);
                                   t.sayLine(47, false);
                                   // The tutorial may leave step 64 before this delay is over,
                                   // which is why "64" checks the position before it touches the
                                   // offer.
                                   t.delayedShowHandHelper("64", offerHandDelay, handX, handY);
                               }},
        TutorialHandAction{.name = "64",
                           .needs = {"WatchAnAdd_NOFF", "YesAddsSnack", "BtnClose_Ads"},
                           .actions =
                               [](StartTutorial& t) {
                                   // An offer already answered keeps its close button.
                                   if (t.position != snackAdStep) return;
                                   t.flyTo("WatchAnAdd_NOFF", 0.25f, 6.3f, 0.3f);
                                   handAt(t, t.need("YesAddsSnack"), 0.5f, -0.5f);
                                   t.findObjDisBtn("BtnClose_Ads", false);
                                   t.sayLine(13, false);
                               }},
        TutorialHandAction{.name = "65",
                           .needs = {},
                           .actions =
                               [](StartTutorial& t) {
                                   t.hideHand();
                                   t.owlTrigger("happy");
                                   t.sayLine(23, false);
                                   // Step 65 has no `then`, so this call is what moves it on;
                                   // without it the tutorial would stay there.
                                   t.delayTutorialPosition(dayEndAdvance, 0);
                                   t.flyTo("ActionButtonNEW", -2, 4.5f, 0.5f);
                               }},
    };
    return actions;
}

} // namespace paw
