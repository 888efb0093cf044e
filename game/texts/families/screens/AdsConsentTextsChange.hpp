#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Texts of the double-your-coins offer, the privacy window's online link and the kid-mode notices
// that LanguageChangeClass holds.
class AdsConsentTextsChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view doYouWantToDoubleCoins(std::string_view izberijezikan) const;
    std::string_view fullPrivacyPolicy(std::string_view izberijezikan) const;
    // 1 and 2 stand around the number of taps still needed to leave kid mode, 3 is the kid-mode
    // notice; the empty text for any other number.
    std::string_view toastyChild(std::string_view izberijezikan, int number) const;
};

} // namespace paw
