#pragma once

#include "engine/objects/Component.hpp"
#include "game/texts/TextRow.hpp"

#include <span>
#include <string>
#include <string_view>

namespace paw {

// The pet's diary: the word for day, each breed's nineteen entries and the tips, in the four
// languages. Day 20 is the word for day; any other day, breed or language is "Day".
class DiaryStrings : public engine::Component {
public:
    static constexpr int days = 19;
    // The day whose tip names the breed's photo page.
    static constexpr int socialTipDay = 19;

    static std::span<const TextRow> textRows();
    // Each breed's photo page, which tip 19 invites the player to follow.
    static std::string_view socialAccount(std::string_view breed);

    std::string_view diarytitle(std::string_view language) const;
    std::string_view diarycontent(std::string_view breed, std::string_view language, int day) const;
    std::string tipsfordiary(std::string_view language, int day, std::string_view breed) const;
};

} // namespace paw
