/*
 * Labels a button with its item's name and offers that item to the hub on a click. The name is
 * fetched again on each enable, and a label found among the children is kept for later enables.
 * Without a ReturnInfo or its language texts, the label keeps its present text.
 */
#include "game/cloud/gifts/onItemSelectSendInfo.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

void onItemSelectSendInfo::onEnable() {
    // A scene that left the label empty has it on the button's third child.
    if (!itemNameText && gameObject().childCount() > 2 && gameObject().child(2).childCount() > 0)
        itemNameText = gameObject().child(2).child(0).getComponent<engine::Text>();
    ReturnInfo* info = ReturnInfo::Instance();
    if (itemNameText && info && info->languageClassExtra)
        itemNameText->setText(std::string(info->languageClassExtra->socialItemNames(socialItemSet)));
}

void onItemSelectSendInfo::onClickItemSend() {
    if (socialAspectLogic) socialAspectLogic->onSelectNaughtyItem(socialItemSet);
}

} // namespace paw
