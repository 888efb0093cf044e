#pragma once

#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

class LanguageChangeClass;
class LanguageClassExtra;

// What a text widget needs at the moment it sets its texts: the hub's two tables and the language
// code in force. Without a hub (a screen started on its own) it is empty and the widget leaves its
// texts as they are.
struct WidgetTexts {
    const LanguageClassExtra* extra = nullptr;
    const LanguageChangeClass* change = nullptr;
    std::string code;

    explicit operator bool() const { return extra && change; }

    // The code from ReturnInfo.returnLanguage.
    static WidgetTexts current();
};

// The code in the preference "Language", "USA" when it is empty, for the widgets that read it
// themselves.
std::string preferredLanguage();

// The home's caption for that key (HomeCaptionsExtra) in the language in force; the key itself
// without a hub or, logged, for a key without a row.
std::string homeCaption(std::string_view key);

// A text component may be left unset in a scene; such a text is skipped.
void putText(const engine::Ref<engine::Text>& target, std::string_view text);
void putText(engine::Text* target, std::string_view text);

} // namespace paw
