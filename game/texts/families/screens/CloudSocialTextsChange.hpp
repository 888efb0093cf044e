#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The sign-in wait window's success text that LanguageChangeClass holds.
class CloudSocialTextsChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view ithasbeendone(std::string_view izberijezikan) const;
};

} // namespace paw
