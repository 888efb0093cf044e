#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// What the pet says in the bathroom's games: bath and shower, flea spray, tick search and tooth
// brushing. The first breed loves its bath, the second hates it. A breed other than the two, or a
// moment key outside a getter's set, gets ":)".
class GroomingLinesChange {
public:
    static std::span<const TextRow> textRows();

    std::string_view showergameinstruct(std::string_view Language, std::string_view breed) const;
    // The two bath prompts read the same for both breeds.
    std::string_view showergamesaymoreb(std::string_view Language) const;
    std::string_view showergamesaymorew(std::string_view Language) const;
    std::string_view showergamesayclean(std::string_view Language, std::string_view breed) const;
    std::string_view fleehelp(std::string_view Language, std::string_view breed) const;
    std::string_view fleegamemoresay(std::string_view Language, std::string_view breed) const;
    std::string_view fleegameendsay(std::string_view Language, std::string_view breed) const;
    std::string_view tickgameinstruct(std::string_view Language, std::string_view breed) const;
    // dogsaytick: "stillmore", "foundall", "pullmore" or "end".
    std::string_view dogsaytickgame(std::string_view Language, std::string_view breed,
                                    std::string_view dogsaytick) const;
    // actionsay: "start", "toothmore" or "toothok".
    std::string_view toothbrushsaystill(std::string_view Language, std::string_view breed,
                                        std::string_view actionsay) const;
};

} // namespace paw
