/*
 * Supplies the rows in which the pet is thirsty, the player finds the shelf empty, buys three
 * waters and fills the bowl. Step 48 empties the stock so that the shelf leads to the store, step
 * 49 jumps to the detour at 500, and step 508 puts the counter back to 49 so that the next advance
 * lands on 50. Steps 50 to 57 come from the shared bowlSteps and are appended to the rows written
 * here.
 */
#include "game/guide/steps/TutorialStepsDrinks.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialStepParts.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

#include <array>
#include <string>

namespace paw {

using engine::GameObject;
using Then = TutorialStep::Then;
using namespace tutorialParts;

namespace {
constexpr int firstDrink = 40, lastDrink = 45, water = 40, watersToBuy = 3;
// Step 49 is not run a second time: the counter is only set to it, and the next advance goes to
// 50.
constexpr int storeStep = 500, backOnTheLine = 49;
constexpr float handDelay = 1;

// The player starts the drinks from an empty stock, with coins enough for three waters.
void emptyTheDrinks() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    // Both ends are included, so the six items 40 to 45 are removed, not just the water.
    for (int drink = firstDrink; drink <= lastDrink; ++drink)
        info->itemStockRemove(drink);
    // Entry 4 of the water's stats is used as its price. Someone short of coins gets the full cost
    // of three and not just the difference: at a price of 10, a player with 29 coins is given 30
    // more.
    const int threeWaters = watersToBuy * info->getItemsStats(water)[4];
    if (info->getCoinNumber() < threeWaters) info->coinHandler("+", threeWaters);
}

// The water's card of the drinks store.
GameObject* waterOffer(const StartTutorial& t) {
    GameObject* store = t.need("Store_Drinks_NOFF");
    // The cards are found by item number, so the water's is "card40". Null when the store or that
    // card is missing.
    engine::Transform* card = store ? store->transform().find("card" + std::to_string(water)) : nullptr;
    return card ? &card->gameObject() : nullptr;
}

void starHappyTwice(StartTutorial& t) {
    // starAndHappy already triggers "happy" once; the line below triggers it again in the same
    // step.
    starAndHappy(t);
    t.owlTrigger("happy");
}
} // namespace

std::span<const TutorialStep> drinksTutorialSteps() {
    // Built once and not changed afterwards, so the returned span stays valid. joined copies the
    // bowl rows out of the temporary array before it goes away.
    static const std::vector<TutorialStep> rows = joined(
        {
            // Waits for the cloud, which leads to the kitchen.
            TutorialStep{
                .number = 47,
                .needs = {"DogSayHolder"},
                .actions = [](StartTutorial& t) { wishStep(t, wish::waterNeedID, 1.25f, -1.5f, 19, false); }},
            // Waits for the water button.
            TutorialStep{.number = 48,
                         .needs = {},
                         .actions =
                             [](StartTutorial& t) {
                                 // Has to come before the player reaches the shelf: step 501 waits
                                 // for a click on an empty shelf, and left-over drinks would not
                                 // lead to the store.
                                 emptyTheDrinks();
                                 t.delayedShowHandHelper("48", handDelay, handX, handY);
                             }},
            TutorialStep{.number = 49,
                         .needs = {},
                         .actions = [](StartTutorial& t) { t.hideHand(); },
                         .then = Then::after,
                         .seconds = 1.5f,
                         .to = storeStep},
            TutorialStep{.number = 500,
                         .needs = {"SelectItemsGeneral"},
                         .actions =
                             [](StartTutorial& t) {
                                 sayExtra(t, 3);
                                 // Only Zaru moves to the shelf for now; the hand follows in step
                                 // 501, three seconds later.
                                 if (zaruTalksMain* zaru = guide())
                                     zaru->goToThisPositionWithOffsetTutorial(firstShelfItem(t), -4.45f, -2,
                                                                              0.5f);
                             },
                         .then = Then::after,
                         .seconds = 3},
            // Waits for the click on the empty shelf, which opens the store.
            TutorialStep{.number = 501,
                         .needs = {"SelectItemsGeneral"},
                         .actions =
                             [](StartTutorial& t) {
                                 sayExtra(t, 4);
                                 // A single star, lit by step 502 when the store opens.
                                 t.starsRowInPlace(1);
                                 handAt(t, firstShelfItem(t), handX, handY);
                             }},
            starStep(502, Then::after, 1),
            // Waits for the waters bought.
            TutorialStep{.number = 503,
                         .needs = {"Store_Drinks_NOFF"},
                         .actions =
                             [](StartTutorial& t) {
                                 sayExtra(t, 5);
                                 // One star for each water: steps 504, 505 and 506 light them as
                                 // the purchases come in.
                                 t.starsRowInPlace(3);
                                 t.flyTo("Store_Drinks_NOFF", -3.25f, -1.5f, 0.5f);
                                 handAt(t, waterOffer(t), handX, handY);
                             }},
            starStep(504),
            starStep(505),
            TutorialStep{.number = 506,
                         .needs = {},
                         .actions =
                             [](StartTutorial& t) {
                                 // The third purchase. This step goes on by itself after 1.5
                                 // seconds, while 504 and 505 wait for the next purchase.
                                 starHappyTwice(t);
                                 t.sayLine(5, true);
                             },
                         .then = Then::after,
                         .seconds = 1.5f},
            // Waits for the store's close, which jumps to 508.
            TutorialStep{.number = 507,
                         .needs = {},
                         .actions =
                             [](StartTutorial& t) {
                                 t.findObjHandHelper("CloseStoreDrinks", 0, 0.5f, -0.5f);
                                 t.sayLine(13, true);
                             }},
            // Back on the main line: the drinks taken from the shelf advance 50 to 52.
            TutorialStep{.number = 508,
                         .needs = {"SelectItemsGeneral"},
                         .actions =
                             [](StartTutorial& t) {
                                 t.sayLine(20, true);
                                 // A fresh row of stars for the three drinks taken from the shelf,
                                 // lit by steps 50 to 52.
                                 t.starsRowInPlace(3);
                                 toTheShelf(t);
                                 // Leaves the detour. This row waits, so nothing runs until the
                                 // first drink is taken, which moves the counter from 49 to 50.
                                 t.position = backOnTheLine;
                             }},
        },
        bowlSteps(50, "waterSetItemsIn_NOFF", 21, 5));
    return rows;
}

// Step 48 starts this action by its name, after a delay of one second.
std::span<const TutorialHandAction> drinksTutorialHandActions() {
    static const std::array<TutorialHandAction, 1> actions{
        TutorialHandAction{.name = "48",
                           .needs = {"WaterB_1"},
                           .actions =
                               [](StartTutorial& t) {
                                   handAt(t, t.need("WaterB_1"), handX, handY);
                                   t.sayLine(13, false);
                               }},
    };
    return actions;
}

} // namespace paw
