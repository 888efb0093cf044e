#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The caption of the button that opens the daily activities checklist.
class translateOnStartActivites : public engine::Component {
public:
    engine::Ref<engine::Text> translate; // set in the scene

    void start() override;

    // The button's press handler; the press has nothing more to do.
    void activitesOnClickStopAnimSave() {}
};

} // namespace paw
