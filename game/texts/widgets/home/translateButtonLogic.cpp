/*
 * Writes one button's caption, chosen at start by the scene's flags or later by a number that a
 * caller passes. Both ways read the language code from WidgetTexts::current(), change nothing when
 * it has no texts, keep the choice in setTextButton and hand it to putText. Enabling only fires
 * the entrance animation.
 */
#include "game/texts/widgets/home/translateButtonLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <utility>

namespace paw {

namespace {
constexpr std::string_view okCaption = "OK";
} // namespace

void translateButtonLogic::onEnable() {
    if (comeInOnAwake && buttonAnimator) buttonAnimator->setTrigger("in");
}

void translateButtonLogic::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    language = texts.code;
    const LanguageClassExtra& t = *texts.extra;
    // Each caption is looked up and copied, even for flags that are off. The order of the rows is
    // the precedence applied by the loop below.
    const std::pair<bool, std::string> captions[] = {
        {Play_Text, std::string(t.setbtnbreedtxt(language, 2))},
        {Download_Text, std::string(t.setbtnbreedtxt(language, 1))},
        {Ok_Text, std::string(okCaption)},
        {Confirm_Text, std::string(t.deleteAllData(language, 5))},
        {Yes_Text, std::string(t.deleteAllData(language, 3))},
        {No_Text, std::string(t.deleteAllData(language, 4))},
        {Buy_Text, std::string(t.setbtnbreedtxt(language, 3))},
        {SkipTut_Text, std::string(t.skipintrotranslate(language))},
        {watchAd_text, std::string(t.deleteAllData(language, 3)) + " :)"},
        {Restart_Text, std::string(t.TitleButtons("restart", language))},
        {backToLevelSelect_text, std::string(t.backtoLevelSelect(language))},
        {SkipOnly_text, std::string(t.skipOnly(language))},
        {startNextLevel_text, std::string(t.ContinueText(language))},
        {walkRewardCoins_text, std::string(t.buttonExtraWalkCoins(language))},
        {walkRewardLife_text, std::string(t.buttonExtraWalkLife(language))},
        {BackToHouse_Text, std::string(t.buttonExtraBackToHouse(language))},
        {unlockNow_text, std::string(t.unlockNow(language))},
        {claim_text, std::string(t.claimTranslate(language))},
    };
    // There is no break, so a later flag overwrites an earlier one: with Ok_Text and Buy_Text both
    // set, setTextButton becomes "OK" first and ends as the buy caption.
    for (const auto& [set, caption] : captions)
        if (set) setTextButton = caption;
    // With no flag set, the text keeps what it had, unless setTextOfButtonOnCall already stored a
    // caption, which is then put again.
    if (setTextButton != noCaption) putText(buttonText, setTextButton);
}

void translateButtonLogic::setTextOfButtonOnCall(int setText) {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    language = texts.code;
    const LanguageClassExtra& t = *texts.extra;
    switch (setText) {
    case 1:
        setTextButton = t.setbtnbreedtxt(language, 2);
        break;
    case 2:
        setTextButton = t.setbtnbreedtxt(language, 1);
        break;
    case 3:
        setTextButton = okCaption;
        break;
    case 4:
        setTextButton = t.deleteAllData(language, 5);
        break;
    case 5:
        setTextButton = t.deleteAllData(language, 3);
        break;
    case 6:
        setTextButton = t.deleteAllData(language, 4);
        break;
    case 7:
        setTextButton = t.setbtnbreedtxt(language, 3);
        break;
    case 8:
        setTextButton = t.setbtnbreedtxt(language, 4);
        break;
    default:
        // Leaves before putText, so an unknown number refreshes language but neither setTextButton
        // nor the text.
        return;
    }
    putText(buttonText, setTextButton);
}

} // namespace paw
