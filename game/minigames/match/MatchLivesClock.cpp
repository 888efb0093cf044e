#include "game/minigames/match/MatchLivesClock.hpp"

#include "game/minigames/InitScript.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace paw {

void MatchLivesClock::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("init", init);
    needs.need("text", text);
}

namespace {
// A refill wait is under an hour: minutes and seconds.
std::string minutesSeconds(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}
} // namespace

void MatchLivesClock::update() {
    const int64_t left = init->secondsToNextLife();
    // At the cap there is nothing to wait for.
    putText(text, left > 0 ? homeCaption("Next life in") + " " + minutesSeconds(left) : std::string());
}

} // namespace paw
