/*
 * Writes the window's labels once at start, in the hub's language, and hides the window a short
 * time after the close button.
 */
#include "game/talk/setTextsLanguage.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

void setTextsLanguage::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languagechangeclass) return;
    languageString = hub->returnLanguage();
    const LanguageChangeClass& texts = *hub->languagechangeclass;
    // Holds pointers to the label members, so a label missing in the scene is skipped and the
    // others are still filled.
    const std::pair<engine::Ref<engine::Text>*, std::string_view> labels[] = {
        {&pitchText, "pitch"},       {&volumeText, "volume"},     {&speedText, "speed"},
        {&languageText, "language"}, {&voiceEngineText, "voice"}, {&setTitleVoice, "title"}};
    for (const auto& [label, key] : labels)
        if (*label) (*label)->setText(std::string(texts.voiceSettings(languageString, key)));
}

// The window stays visible for another 0.45 s after the click.
void setTextsLanguage::disableCanvasOnclickClose() {
    invoke("delayedDisable", kCloseDelay, [this] { disableThisC->setActive(false); });
}

} // namespace paw
