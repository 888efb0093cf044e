#pragma once

#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

// The text tables the guide pieces read, in the current language; empty texts without them.
namespace paw::guideTexts {

inline const LanguageClassExtra* extra() {
    ReturnInfo* info = ReturnInfo::Instance();
    return info ? info->languageClassExtra.get() : nullptr;
}

inline const LanguageChangeClass* change() {
    ReturnInfo* info = ReturnInfo::Instance();
    return info ? info->languagechangeclass.get() : nullptr;
}

inline std::string language() {
    ReturnInfo* info = ReturnInfo::Instance();
    return info ? info->returnLanguage() : ReturnInfo::getLanguageInfo;
}

} // namespace paw::guideTexts
