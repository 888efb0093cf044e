#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The coins-won caption of the reward windows, which LanguageChangeClass holds.
class WindowTextsChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view youGotThisMuchCoins(std::string_view izberijezikan) const;
};

} // namespace paw
