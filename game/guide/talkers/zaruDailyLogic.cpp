/*
 * Opens the daily window from a button press: it checks the connection, shows the loading sign and
 * opens the window after a short delay. The clock error listener is then enabled for a limited
 * time, and callOnError swaps the loading sign for a message.
 */
#include "game/guide/talkers/zaruDailyLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/rewards/listenerErrorClockyScript.hpp"

namespace paw {

void zaruDailyLogic::callOnCLick() {
    if (!ReturnInfo::checkForInternet()) {
        if (NoInternet) NoInternet->setActive(true);
        return;
    }
    if (windowShown()) return;
    if (niceLoadingDaily) niceLoadingDaily->setActive(true);
    // Repeated presses within the delay restart it, so one opening is pending at a time.
    cancelInvoke("callDailyIn");
    invoke("callDailyIn", openDelay, [this] { callDailyIn(); });
}

void zaruDailyLogic::callDailyIn() {
    // Checked again, because the window may have opened during the delay.
    if (windowShown()) return;
    if (dailyActivites) dailyActivites->setActive(true);
    if (disableThis) disableThis->setActive(false);
    if (enableScriptListener) enableScriptListener->setEnabled(true);
    invoke("disableScript", listenFor, [this] { disableScript(); });
    errorClocky = false;
}

void zaruDailyLogic::disableScript() {
    if (enableScriptListener) enableScriptListener->setEnabled(false);
}

void zaruDailyLogic::callOnError() {
    if (textSetSmthngWrong)
        if (const auto* texts = guideTexts::change())
            textSetSmthngWrong->setText(std::string(texts->somethingFishy(guideTexts::language())));
    if (niceLoadingDaily) niceLoadingDaily->setActive(false);
    if (ThankYouSay) ThankYouSay->setActive(true);
}

} // namespace paw
