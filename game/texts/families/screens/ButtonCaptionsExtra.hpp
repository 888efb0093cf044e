#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Captions of the generic buttons and the home's slide-in menu that LanguageClassExtra holds.
// A number or key outside a getter's set gives an empty text.
class ButtonCaptionsExtra {
public:
    static std::span<const TextRow> textRows();

    std::string_view unlockNow(std::string_view izberijezikan) const;
    std::string_view buttonExtraBackToHouse(std::string_view izberijezikan) const;
    std::string_view buttonExtraWalkLife(std::string_view izberijezikan) const;
    std::string_view buttonExtraWalkCoins(std::string_view izberijezikan) const;
    std::string_view ContinueText(std::string_view izberijezikan) const;
    std::string_view skipOnly(std::string_view izberijezikan) const;
    std::string_view backtoLevelSelect(std::string_view izberijezikan) const;
    std::string_view skipintrotranslate(std::string_view Language) const;
    // "restart", "start" or "claim".
    std::string_view TitleButtons(std::string_view what, std::string_view izberijezikan) const;
    // 1 download, 2 play, 3 buy, 4 coming soon.
    std::string_view setbtnbreedtxt(std::string_view izberijezikan, int enaaldva) const;
    // 1 social, 2 items shop, 3 settings.
    std::string_view translateTrippleBtns(std::string_view izberijezikan, int btnID) const;
};

} // namespace paw
