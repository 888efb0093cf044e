#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Texts of the vehicle upgrade button and the real walk's notices that LanguageChangeClass holds.
class VehicleWalkArenaTextsChange {
public:
    static std::span<const TextRow> textRows();

    // 2 for a vehicle not yet owned; every other number gives the upgrade caption.
    std::string_view UpgradeBuyTranslate(std::string_view izberijezikan, int upgradeBuy) const;
    std::string_view realWalkTutorial(std::string_view izberijezikan) const;
    std::string_view disciplineRunningToiletRealWalk(std::string_view izberijezikan) const;
    std::string_view walkTranslate(std::string_view izberijezikan) const;
    std::string_view walkTranslateEnd(std::string_view izberijezikan) const;
};

} // namespace paw
