/*
 * Writes the walk summary's texts each time the component is enabled, adding the walk's unbanked
 * minutes to the saved totals for today and for all time. Without a hub or its language texts, the
 * texts stay as they were.
 */
#include "game/vehicle/walk/infoWalkShow.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/vehicle/RealWalkLogic.hpp"

#include <string>

namespace paw {

void infoWalkShow::onEnable() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    const std::string language = hub->returnLanguage();
    // What this walk banked already is in the saved totals.
    const int walk = realWalkLogic ? realWalkLogic->minutesNotBanked() : 0;
    // With 12 minutes not banked and 30 saved today, this gives 42; a minute present in both
    // counts would show twice.
    const int today = walk + ReturnInfo::getMetersTodayWalked();
    const int all = walk + ReturnInfo::getMetersAllTimeWalked();
    if (mainText)
        mainText->setText(std::string(texts.realWalkInfoMainText(language)) + "\n(" + std::to_string(all) +
                          "min)");
    if (todayText)
        todayText->setText(std::string(texts.todaysWalked(language)) + std::to_string(today) + "min");
    if (todayTextCallories)
        todayTextCallories->setText(std::to_string(ReturnInfo::calulateCalloriesPerMinute(today)) +
                                    std::string(texts.caloriesTranslate(language)));
}

} // namespace paw
