#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

class InitScript;

// The board's daily window: the first visit of the match game on a day of the device's calendar
// fills the lives to the cap and opens the window that says so. The gift comes with the opening,
// so a window put away at once (the first visit's introduction does) loses nothing.
class MatchDailyGift : public engine::Component {
public:
    // The local date ("2026-12-28") of the last gift.
    static constexpr std::string_view dayKey = "MatchDailyGift";

    // ---- set in the scene ----
    engine::Ref<InitScript> init;
    engine::Ref<engine::GameObject> window;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
};

} // namespace paw
