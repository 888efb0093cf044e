/*
 * Fills the anniversary text each time the panel is enabled, from the breed's stored day counter
 * and the gift line in the current language.
 */
#include "game/rewards/events/AniverseryLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

// The stage changes at 14 and 30: counter 13 gives "#1", 14 gives "#2" and 30 gives "#3". A zero
// counter is read as 1.
std::string AniverseryLogic::panelText(int dayCounter, std::string_view giftLine) {
    const int d = dayCounter == 0 ? 1 : dayCounter;
    const char* stage = d < 14 ? "1" : d < 30 ? "2" : "3";
    return std::string("#") + stage + " " + std::string(giftLine);
}

void AniverseryLogic::onEnable() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!mainText || !hub || !hub->languagechangeclass) return;
    const int d = device::preferences().getInt(keys::forBreed(keys::obletnica, ReturnInfo::getBreed));
    mainText->setText(panelText(d, hub->languagechangeclass->anniversary(ReturnInfo::getLanguageInfo)));
}

} // namespace paw
