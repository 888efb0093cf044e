#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string>
#include <string_view>

namespace paw {

// Texts of the loading caption, the pet video's error pop-up, the no-internet sign and the settings
// window that LanguageChangeClass holds.
class CoreScreenTextsChange {
public:
    // Where players write when the pet video fails; a setting of the release.
    static constexpr std::string_view supportAddress = "support@pawville.example";

    static std::span<const TextRow> textRows();

    std::string_view loadingAll(std::string_view izberijezikan) const;
    // The language's sentence followed by supportAddress.
    std::string doggoError(std::string_view izberijezikan) const;
    std::string_view nointernetConnection(std::string_view izberijezikan) const;
    std::string_view nointernetConnectionMainText(std::string_view izberijezikan) const;
    std::string_view translatesettings(std::string_view izberijezikan) const;
    std::string_view renamepet(std::string_view izberijezikan) const;
    std::string_view tutorialtranslate(std::string_view izberijezikan) const;
};

} // namespace paw
