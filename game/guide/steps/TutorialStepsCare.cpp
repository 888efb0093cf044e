/*
 * Supplies the rows for the tooth brushing, ball play and flea treatment, together with the
 * delayed hand actions they start. A wish step waits for the pet's cloud, a button step then leads
 * into a shelf detour, and the detour's last pick sets the counter back so that the main line goes
 * on. Rows and hand actions are tied by name: the text given to delayedShowHandHelper has to match
 * an entry of careTutorialHandActions. Each row of three stars set out by one step is lit by the
 * three star steps after it.
 */
#include "game/guide/steps/TutorialStepsCare.hpp"

#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialStepParts.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <array>

namespace paw {

using Then = TutorialStep::Then;
using namespace tutorialParts;

namespace {
// Each shelf detour takes three picks (301 to 303, or 401 to 403), so fewer than three in stock
// would leave the player unable to finish it.
constexpr int toothBrush = 160, sprayCan = 181, leastInStock = 3;
constexpr float handDelay = 1, shelfHandDelay = 3, backToTheGame = 1.5f;
constexpr float toothAttentionAfter = 3.15f, canAttentionAfter = 0.5f;

// Null when the machine has no video object or the object has no DogPlayLogic; the callers check
// before starting the flea loop.
DogPlayLogic* pet(const StartTutorial& t) {
    return t.Video_LOGIC ? t.Video_LOGIC->getComponent<DogPlayLogic>() : nullptr;
}

// The last pick of a detour: the counter goes back to the main line, whose next step then runs.
TutorialStep lastPick(int number, int backTo) {
    return {.number = number,
            .needs = {},
            .actions =
                [backTo](StartTutorial& t) {
                    t.oneStar();
                    // Then::after with no `to` means the step after the counter. From 303 with
                    // `backTo` 30, the machine goes on at 31 after 1.5 seconds; without this line
                    // it would look for 304, which has no row here.
                    t.position = backTo;
                },
            .then = Then::after,
            .seconds = backToTheGame};
}

// Has no delay of its own: the next item taken from the shelf advances the machine.
TutorialStep pick(int number) {
    return {.number = number, .needs = {}, .actions = [](StartTutorial& t) { t.oneStar(); }};
}

// `stars` only decides whether the row of stars stays under the bubble; the star itself is lit
// either way.
void goodJob(StartTutorial& t, bool stars) {
    starAndHappy(t);
    t.sayLine(5, stars);
}
} // namespace

std::span<const TutorialStep> careTutorialSteps() {
    // The size has to match the rows below. A size too small does not compile, and one too large
    // leaves default rows numbered 0, which TutorialSteps::add would store as step 0. Being
    // static, the array also keeps the returned span valid.
    static const std::array<TutorialStep, 26> rows{
        // Waits for the cloud, which leads to the bathroom.
        TutorialStep{.number = 29,
                     .needs = {"DogSayHolder"},
                     .actions = [](StartTutorial& t) { wishStep(t, wish::toothBrushID, 0.2f, -1.3f, 12); }},
        // Waits for the tooth button, which jumps to 300.
        TutorialStep{.number = 30,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // "30" is the name of a hand action and not a step number; that
                             // action points at the tooth button and speaks the line.
                             t.delayedShowHandHelper("30", handDelay, handX, handY);
                             // Stocks up before the detour starts, because the picks at 301 to 303
                             // need brushes on the shelf.
                             t.setStockIfNoMinQuantity(toothBrush, leastInStock);
                         }},
        TutorialStep{.number = 300,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // Runs the same action as step 400, but after 3 seconds instead of 1.
                             t.delayedShowHandHelper("itemsSelector", shelfHandDelay, handX, handY);
                         }},
        pick(301),
        pick(302),
        lastPick(303, 30),
        // Waits for the brushing's foam.
        TutorialStep{.number = 31,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.sayLine(14, true);
                             t.hideHand();
                             // Sets out the stars that steps 32, 33 and 34 light.
                             t.starsRowInPlace(3);
                             // The callback refers to the machine itself and not to this action's
                             // parameter, so it stays usable after the action returns, for as long
                             // as the machine lives. cancelPending drops it if the tutorial moves
                             // on early.
                             t.invoke("showAttentionTooth", toothAttentionAfter,
                                      [&t] { t.showAttentionZaruToFindObject("toothbrush_NOFF"); });
                             t.flyTo("SwitchHouses_GLOBAL", 1.6f, -1, 0.5f);
                         }},
        starStep(32),
        starStep(33),
        TutorialStep{.number = 34,
                     .needs = {},
                     .actions = [](StartTutorial& t) { goodJob(t, false); },
                     .then = Then::after,
                     .seconds = 2},
        // Waits for the cloud, which leads to your room.
        TutorialStep{.number = 35,
                     .needs = {"DogSayHolder"},
                     .actions = [](StartTutorial& t) { wishStep(t, wish::play, 0.3f, -1.1f, 15); }},
        // Waits for the plays with the ball.
        TutorialStep{.number = 36,
                     .needs = {},
                     .actions = [](StartTutorial& t) { t.delayedShowHandHelper("BallH", handDelay, 0, 0); }},
        starStep(37),
        starStep(38),
        TutorialStep{.number = 39,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // The third star for the ball, after 37 and 38. The hand has been
                             // following the ball since the "BallH" action and is let go here, two
                             // seconds before step 40 hides it.
                             starAndHappy(t);
                             // The hand stops following the ball.
                             if (lerpingGlobal* global = lerpingGlobal::Instance())
                                 global->destroyAllContinousLerps();
                         },
                     .then = Then::after,
                     .seconds = 2},
        TutorialStep{.number = 40,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.hideHand();
                             t.sayLine(5, false);
                         },
                     .then = Then::after,
                     .seconds = 2},
        // Waits for the cloud, which leads to the bathroom again.
        TutorialStep{.number = 41,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             // Does by hand what wishStep does, because Zaru goes to the action
                             // button here instead of the cloud and the flea video starts along
                             // with the wish.
                             t.sayLine(17, false);
                             petWishes(t, wish::fleeHealthID);
                             if (DogPlayLogic* video = pet(t)) video->goToFleaLoop();
                             t.findObjHandHelper(wishButton, 0, 0.5f, 0.5f);
                             t.owlTrigger("fly");
                             t.flyTo("ActionButtonNEW", -2, 5.1f, 0.5f);
                         }},
        // Waits for the flea button, which jumps to 400.
        TutorialStep{.number = 42,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.delayedShowHandHelper("42", handDelay, handX, handY);
                             // As with the brushes, the stock is filled before the detour at 400
                             // draws on it.
                             t.setStockIfNoMinQuantity(sprayCan, leastInStock);
                         }},
        TutorialStep{
            .number = 400,
            .needs = {},
            .actions =
                [](StartTutorial& t) { t.delayedShowHandHelper("itemsSelector", handDelay, handX, handY); }},
        pick(401),
        pick(402),
        lastPick(403, 42),
        // Waits for the sprays.
        TutorialStep{.number = 43,
                     .needs = {},
                     .actions =
                         [](StartTutorial& t) {
                             t.flyTo("SwitchHouses_GLOBAL", 1.5f, -1.1f, 0.5f);
                             t.hideHand();
                             t.sayLine(18, true);
                             // Steps 44 and 45 light the first two of these stars and goodJob in
                             // step 46 lights the third.
                             t.starsRowInPlace(3);
                             // A named timer like the one in step 31, but after half a second, so
                             // the hint at the can comes much sooner than the one at the
                             // toothbrush.
                             t.invoke("findSprayCanDelayed", canAttentionAfter,
                                      [&t] { t.showAttentionZaruToFindObject("spraycans"); });
                         }},
        starStep(44),
        starStep(45),
        TutorialStep{.number = 46,
                     .needs = {},
                     .actions = [](StartTutorial& t) { goodJob(t, true); },
                     .then = Then::after,
                     .seconds = 2},
    };
    return rows;
}

std::span<const TutorialHandAction> careTutorialHandActions() {
    // The names are the keys that findHandAction looks up, so renaming one means changing the
    // matching delayedShowHandHelper call too.
    static const std::array<TutorialHandAction, 4> actions{
        TutorialHandAction{.name = "30",
                           .needs = {"ToothB_1"},
                           .actions =
                               [](StartTutorial& t) {
                                   handAt(t, t.need("ToothB_1"), handX, handY);
                                   t.sayLine(13, false);
                                   t.ObjDisImgRay(t.need("SevenDayRewardBtn"), false);
                               }},
        TutorialHandAction{.name = "itemsSelector",
                           .needs = {"SelectItemsGeneral"},
                           .actions =
                               [](StartTutorial& t) {
                                   // Serves both detours, 300 and 400: it points at the first slot
                                   // whatever item lies there, and the three stars match the three
                                   // picks.
                                   toTheShelf(t);
                                   t.sayLine(13, true);
                                   t.starsRowInPlace(3);
                               }},
        TutorialHandAction{.name = "BallH",
                           .needs = {"BallH"},
                           .actions =
                               [](StartTutorial& t) {
                                   // Makes the hand keep following the ball, unlike handAt, which
                                   // places it once. Step 39 has to end the following.
                                   t.ObjHandHelperCont(t.need("BallH"), 0, 0);
                                   t.flyTo("ActionButtonNEW", -2, 5.1f, 0.5f);
                                   t.sayLine(16, true);
                                   if (lerpingGlobal* global = lerpingGlobal::Instance())
                                       global->handHelpersetTriggerAnim("throw");
                                   t.starsRowInPlace(3);
                               }},
        TutorialHandAction{.name = "42",
                           .needs = {"FleeB_1"},
                           .actions =
                               [](StartTutorial& t) {
                                   handAt(t, t.need("FleeB_1"), handX, handY);
                                   // Step 41 already started the flea loop. It is started again
                                   // only if the video has fallen back to the main loop, so a
                                   // running flea loop is not interrupted.
                                   if (DogPlayLogic* video = pet(t); video && video->isInMainLoop())
                                       video->goToFleaLoop();
                                   t.sayLine(13, false);
                               }},
    };
    return actions;
}

} // namespace paw
