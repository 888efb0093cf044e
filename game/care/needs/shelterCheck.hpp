#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

// At the home's start: a pet left alone for the shelter's limit is taken, and while the fine is
// unpaid its window opens.
class shelterCheck : public engine::Component {
public:
    // Save file: the pause stamp last judged, so one absence is never taken twice.
    static constexpr std::string_view pauseSeenKey = "shelterPauseSeen";

    engine::Ref<engine::GameObject> shelterWindow; // set in the scene

    void start() override;
};

} // namespace paw
