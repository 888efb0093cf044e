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

void BalancedDietLogic::onEnable() {
    for (const auto* tick : {&food1OK, &food2OK, &food3OK})
        if (*tick) (*tick)->setActive(false);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (title && hub && hub->languageClassExtra)
        title->setText(std::string(hub->languageClassExtra->balancedDiet(ReturnInfo::getLanguageInfo)));
    const int foods[3] = {food1Set, food2Set, food3Set};
    for (size_t i = 0; i < 3; ++i) {
        if (pictures[i]) pictures[i]->setSprite("Items/" + ReturnInfo::getItemImgName(foods[i]));
        if (countTexts[i]) countTexts[i]->setText("1");
    }
    countFood1 = countFood2 = countFood3 = 1;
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
    for (size_t i = 0; i < 3; ++i)
        if (foods[i] == item) {
            --*counts[i];
            break;
        }
    const engine::Ref<engine::GameObject>* ticks[3] = {&food1OK, &food2OK, &food3OK};
    for (size_t i = 0; i < 3; ++i) {
        if (countTexts[i]) countTexts[i]->setText(std::to_string(*counts[i]) + "x");
        if (*counts[i] > 0) continue;
        if (popSound) popSound->play();
        if (*ticks[i]) (*ticks[i])->setActive(true);
    }
}

void BalancedDietLogic::GameDoneWinFailSet() {
    if (randomEventsLogicS)
        randomEventsLogicS->onRandomEventWinFail(RandomEventsLogic::dietEvent, 0, allServed());
}

} // namespace paw
