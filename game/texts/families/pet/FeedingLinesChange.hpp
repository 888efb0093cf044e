#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// What the pet says in the kitchen's food and water games: at the start, when the player stops
// before the bowl is full, and when it is full. A breed other than the two gets ":)".
class FeedingLinesChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view foodgameinstruct(std::string_view Language, std::string_view breed) const;
    std::string_view foodgamesaymore(std::string_view Language, std::string_view breed) const;
    std::string_view foodgamesay(std::string_view Language, std::string_view breed) const;
    std::string_view watergameinstruct(std::string_view Language, std::string_view breed) const;
    std::string_view watergamemoresay(std::string_view Language, std::string_view breed) const;
    std::string_view watergameendsay(std::string_view Language, std::string_view breed) const;
};

} // namespace paw
