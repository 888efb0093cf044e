#pragma once

#include "game/texts/TextRow.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace paw {

// The pet's own lines in the first-run tutorial and the tips of the idea bulb. A key or tip outside
// a getter's set gets ":)".
class TutorialIdeaLinesChange {
public:
    static std::span<const TextRow> textRows();

    // action: the tutorial step's key; only "thank" differs by breed (another breed gets ":)").
    std::string_view firsttimesay(std::string_view action, std::string_view izberijezikan,
                                  std::string_view breed) const;
    std::string_view thisTutorialMadeMeTiredSay(std::string_view izberijezikan) const;
    // idea: the tip 1 to 8. Every breed but the first gets the second breed's tips.
    std::string_view ideadoggo(std::string_view izberijezikan, std::int32_t idea,
                               std::string_view breed) const;
};

} // namespace paw
