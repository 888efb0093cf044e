/*
 * Fills the scene's title once, on start, with the memories text in the current language; if the
 * title or the texts are missing, nothing changes.
 */
#include "game/memories/TitleAdventuresTranslate.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

void TitleAdventuresTranslate::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr;
    if (textTitleSet && texts)
        textTitleSet->setText(std::string(texts->memoriestext(info->returnLanguage())));
}

} // namespace paw
