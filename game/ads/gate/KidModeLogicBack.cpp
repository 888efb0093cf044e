/*
 * Counts taps on kid mode's exit button and calls backToNormalLogic when the required number is
 * reached. start loads the two halves of the notice that enclose the number of taps left, and each
 * earlier tap shows it and restarts the reset timer.
 */
#include "game/ads/gate/KidModeLogicBack.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/gate/KidModeLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

namespace {
constexpr int kFirstHalf = 1;
constexpr int kSecondHalf = 2;
constexpr int kRunningNotice = 3;
} // namespace

void KidModeLogicBack::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languagechangeclass) return;
    const std::string language = hub->returnLanguage();
    const LanguageChangeClass& texts = *hub->languagechangeclass;
    set1 = std::string(texts.toastyChild(language, kFirstHalf));
    set2 = std::string(texts.toastyChild(language, kSecondHalf));
    if (noticePro) noticePro->setText(std::string(texts.toastyChild(language, kRunningNotice)));
}

void KidModeLogicBack::onClickLogic() {
    // Dropping the pending reset makes the 2 s run from the latest tap rather than from the first.
    cancelInvoke("resetClick");
    // countClicks holds the taps before this one: with 5 required, the fifth tap finds 4, clears
    // the count for the next time and ends the mode without a notice.
    if (countClicks == clickThisManyTimes - 1) {
        countClicks = 0;
        if (kidmodeLogic) kidmodeLogic->backToNormalLogic();
        return;
    }
    ++countClicks;
    toastyClickMoreTimes();
    invoke("resetClick", resetDelay, [this] { resetClick(); });
}

void KidModeLogicBack::toastyClickMoreTimes() {
    // The count already includes the current tap, so the first of 5 shows 5 - 1 = 4.
    if (textToasty) textToasty->setText(set1 + std::to_string(clickThisManyTimes - countClicks) + set2);
    if (textAnimator) textAnimator->setTrigger(clickTrigger);
}

} // namespace paw
