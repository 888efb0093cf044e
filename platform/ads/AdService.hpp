#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace paw::platform {

// The most grown-up ads may be once the ad service starts: general, parental guidance, teen, mature.
enum class AdContentRating { G, PG, T, MA };
std::string_view ratingName(AdContentRating rating);

// How a simulated ad request goes, set per request by a test or the runner's --ad-outcome.
enum class AdOutcome {
    Watched,      // shown and watched to the end
    ClosedEarly,  // shown and closed before the end
    NoFill,       // the load finds no ad
    FailsToOpen,  // loads, then fails when shown
    NeverAnswers, // the load never answers
    Skipped,      // the second network's skipped show
    Undetermined, // the second network's show ends in an undetermined state
};
std::optional<AdOutcome> parseAdOutcome(std::string_view name);

// How a simulated network's start goes.
enum class AdStart { Completes, Fails, NeverEnds };

} // namespace paw::platform
