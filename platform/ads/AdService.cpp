/*
 * Converts ratings to names and names to ad outcomes.
 */
#include "platform/ads/AdService.hpp"

#include <array>
#include <utility>

namespace paw::platform {

std::string_view ratingName(AdContentRating rating) {
    switch (rating) {
    case AdContentRating::G:
        return "G";
    case AdContentRating::PG:
        return "PG";
    case AdContentRating::T:
        return "T";
    case AdContentRating::MA:
        return "MA";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

std::optional<AdOutcome> parseAdOutcome(std::string_view name) {
    // A new outcome needs an entry and a larger count here, or its name is not recognised.
    static constexpr std::array<std::pair<std::string_view, AdOutcome>, 7> names{{
        {"watched", AdOutcome::Watched},
        {"closed-early", AdOutcome::ClosedEarly},
        {"no-fill", AdOutcome::NoFill},
        {"fails-to-open", AdOutcome::FailsToOpen},
        {"never-answers", AdOutcome::NeverAnswers},
        {"skipped", AdOutcome::Skipped},
        {"undetermined", AdOutcome::Undetermined},
    }};
    // The match is exact, case included: "no-fill" gives NoFill, "No-Fill" gives nullopt.
    for (const auto& [n, outcome] : names)
        if (n == name) return outcome;
    return std::nullopt;
}

} // namespace paw::platform
