#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A screen that opens its extra information window at once, but only after the player has once
// left the app.
class showExtraInfo : public engine::Component {
public:
    engine::Ref<engine::GameObject> extraInfoWindow; // set in the scene
    bool doItYes = true;

    void onEnable() override { doItYes = true; }
    void lateUpdate() override;
};

} // namespace paw
