/*
 * Gives text widgets their tables, language code and a null-tolerant way to set a text. A widget
 * calls current(), stops if the result is empty, looks its text up and passes it to putText.
 * preferredLanguage goes past the hub and reads the stored preference instead.
 */
#include "game/texts/widgets/WidgetTexts.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/LanguageCodes.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

namespace paw {

WidgetTexts WidgetTexts::current() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra || !hub->languagechangeclass) return {};
    // The table pointers are borrowed from the hub, so use the result at once and don't keep it.
    return {hub->languageClassExtra.get(), hub->languagechangeclass.get(), hub->returnLanguage()};
}

std::string preferredLanguage() {
    std::string code = device::preferences().getString(keys::language);
    return code.empty() ? std::string(languages::usa) : code;
}

std::string homeCaption(std::string_view key) {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return std::string(key);
    const std::string_view text = texts.extra->homeCaption(key, texts.code);
    // An empty lookup result counts as a missing caption, so a caption left blank on purpose would
    // show its key.
    if (!text.empty()) return std::string(text);
    spdlog::error("homeCaption: no caption \"{}\" in {}", key, texts.code);
    return std::string(key);
}

void putText(engine::Text* target, std::string_view text) {
    if (target) target->setText(std::string(text));
}

void putText(const engine::Ref<engine::Text>& target, std::string_view text) {
    putText(target.get(), text);
}

} // namespace paw
