#include "game/texts/getSystemLanguage.hpp"

#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void getSystemLanguage::awake() {
    const std::string code = ReturnInfo::returnLanguageFirstTimeDevice();
    ReturnInfo::getLanguageInfo = code;
    // Before the hub exists the code lives in memory only.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveDefaultLanguage(code);
}

} // namespace paw
