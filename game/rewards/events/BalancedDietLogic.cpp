/*
 * Tracks the three portions of the balanced-diet event. setFood stores the item ids, onEnable
 * draws them and resets the counts, countItemDropped lowers a count for each matching drop, and
 * GameDoneWinFailSet reports the result to RandomEventsLogic. The pictures are drawn from the
 * stored ids in onEnable, so setFood has to run before the panel is enabled.
 */
#include "game/rewards/events/BalancedDietLogic.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>

namespace paw {

void BalancedDietLogic::requiredReferences(engine::RequiredReferences& needs) const {
    for (size_t i = 0; i < 3; ++i) {
        needs.need("pictures", pictures[i]);
        needs.need("countTexts", countTexts[i]);
    }
    needs.need("food1OK", food1OK);
    needs.need("food2OK", food2OK);
    needs.need("food3OK", food3OK);
    needs.need("title", title);
    needs.need("randomEventsLogicS", randomEventsLogicS);
}

void BalancedDietLogic::onEnable() {
    for (const auto* tick : {&food1OK, &food2OK, &food3OK})
        (*tick)->setActive(false);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languageClassExtra)
        title->setText(std::string(hub->languageClassExtra->balancedDiet(ReturnInfo::getLanguageInfo)));
    const int foods[3] = {food1Set, food2Set, food3Set};
    for (size_t i = 0; i < 3; ++i) {
        pictures[i]->setSprite("Items/" + ReturnInfo::getItemImgName(foods[i]));
        countTexts[i]->setText("1");
    }
    countFood1 = countFood2 = countFood3 = 1;
    // buyBtnShop and popSound are optional: requiredReferences does not ask for them, so their
    // uses are guarded.
    if (buyBtnShop) buyBtnShop->setInteractable(true);
}

void BalancedDietLogic::setFood(int meat, int vegetable, int fruit) {
    food1Set = meat;
    food2Set = vegetable;
    food3Set = fruit;
}

void BalancedDietLogic::countItemDropped(int item) {
    int* counts[3] = {&countFood1, &countFood2, &countFood3};
    const int foods[3] = {food1Set, food2Set, food3Set};
    // One drop serves one portion at most, and an item that matches none changes no count. With
    // foods 60, 80 and 100, dropping 80 turns the counts 1, 1, 1 into 1, 0, 1.
    for (size_t i = 0; i < 3; ++i)
        if (foods[i] == item) {
            --*counts[i];
            break;
        }
    const engine::Ref<engine::GameObject>* ticks[3] = {&food1OK, &food2OK, &food3OK};
    for (size_t i = 0; i < 3; ++i) {
        countTexts[i]->setText(std::to_string(*counts[i]) + "x");
        // A portion is served at zero or below, the same test that allServed uses.
        if (*counts[i] > 0) continue;
        if (popSound) popSound->play();
        (*ticks[i])->setActive(true);
    }
}

void BalancedDietLogic::GameDoneWinFailSet() {
    // Diet has no adaptive difficulty, so the value passed is 0.
    randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::dietEvent, 0, allServed());
}

} // namespace paw
