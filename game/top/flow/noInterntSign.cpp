/*
 * Fills the sign's two texts once at start from the language code held statically in ReturnInfo.
 * Each label is checked by itself, so a sign with only one still gets its text.
 */
#include "game/top/flow/noInterntSign.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

void noInterntSign::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languagechangeclass) return;
    const std::string& code = ReturnInfo::getLanguageInfo;
    if (textMain)
        textMain->setText(std::string(hub->languagechangeclass->nointernetConnectionMainText(code)));
    if (textPresent) textPresent->setText(std::string(hub->languagechangeclass->nointernetConnection(code)));
}

} // namespace paw
