#pragma once

#include "game/texts/TextRow.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace paw {

// The pet's lines in the garden and at the seven-day reward that LanguageClassExtra keeps.
class GardenRewardLinesExtra {
public:
    static std::span<const TextRow> textRows();

    // moviePos: the step 1 to 9 of the garden's introduction, or 69 for its surprise; another gets ":)".
    std::string_view gardenMovieSay(std::string_view izberijezikan, std::int32_t moviePos) const;
    // item: 1 a flower, 2 a butterfly, 11 a new friend; any other value a picked flower.
    std::string_view newGardenItem(std::string_view language, std::int32_t item) const;
    std::string_view timeToNextReward(std::string_view izberijezikan) const;
    std::string_view flowersNeedInternet(std::string_view izberijezikan) const;
    std::string_view tryAgainFlower(std::string_view izberijezikan) const;
    // pos 1 only; another gets ":)".
    std::string_view rewardRetentionSay(std::string_view language, std::int32_t pos) const;
    // The caller writes the hours between pos 1 and pos 2, with nothing added; another pos is empty.
    std::string_view rewardRetentionDays(std::string_view language, std::int32_t pos) const;
    std::string_view onSevenDayClaimSay(std::string_view izberijezikan) const;
};

} // namespace paw
