#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Texts of the start-up screens, the no-internet notice, the coin shortage and the settings window
// that LanguageClassExtra holds.
class CoreScreenTextsExtra {
public:
    static std::span<const TextRow> textRows();

    std::string_view allPetsAreReal(std::string_view izberijezikan) const;
    // 1 is the pop-up's title; any other number gives its body.
    std::string_view tutorialFriendAddDynamic(std::string_view izberijezikan, int titleOrMain) const;
    std::string_view internetFullFunction(std::string_view izberijezikan) const;
    std::string_view dontHaveEnoughCoins(std::string_view izberijezikan) const;
    std::string_view scheduleTranslate(std::string_view izberijezikan) const;
    std::string_view changeAgeButton(std::string_view izberijezikan) const;
    std::string_view privacypolicy(std::string_view izberijezikan) const;
};

} // namespace paw
