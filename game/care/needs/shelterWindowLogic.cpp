/*
 * Fills the shelter's fine window when it is enabled and takes the payment. Enabling writes the
 * texts and the amount, then redraws the XP bar after a delay; paying checks the balance, takes
 * the coins, restores the XP and triggers the window's exit. Both paths use fineAmount, so the
 * figure shown is the figure charged.
 */
#include "game/care/needs/shelterWindowLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

void shelterWindowLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("textMain", textMain);
    needs.need("textCoins", textCoins);
    needs.need("animatorWindow", animatorWindow);
    needs.need("xpLogicSetXp", xpLogicSetXp);
}

void shelterWindowLogic::onEnable() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (info && info->languageClassExtra) {
        const std::string language = info->returnLanguage();
        textMain->setText(std::string(info->languageClassExtra->shelterInfo(language)));
        if (textInfoPay)
            textInfoPay->setText(std::string(info->languageClassExtra->shelterInfoPayOrThis(language)));
    }
    textCoins->setText(std::to_string(fineAmount));
    cancelInvoke("refreshXp");
    invoke("refreshXp", refreshDelay, [this] {
        xpLogicSetXp->refreshXpBar();
    });
}

void shelterWindowLogic::onClickPayFine() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    // A balance equal to the fine is enough: with a fine of 100, 99 coins only open the buy-coins
    // window, while 100 go through.
    if (info->getCoinNumber() < fineAmount) {
        info->showBuyMoreCoinsMain();
        return;
    }
    info->coinHandler("-", fineAmount);
    if (coinAnimateGetCoinsLogicS) {
        coinAnimateGetCoinsLogicS->updateCoinAmount();
        coinAnimateGetCoinsLogicS->setCoinsTextSimple();
    }
    info->restoreShelterXpAmount();
    animatorWindow->setTrigger("out");
    xpLogicSetXp->refreshXpBar();
}

} // namespace paw
