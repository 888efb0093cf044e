#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

class RealWalkLogic;

// The walk's summary: today's and all-time minutes, with this walk's, and today's calories.
class infoWalkShow : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<RealWalkLogic> realWalkLogic;
    engine::Ref<engine::Text> mainText, todayText, todayTextCallories;

    // The walk's exit hooks save the minutes, not the summary.
    void onEnable() override;
};

} // namespace paw
