#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A window whose opening counts as daily bonus task 10, and that hides two objects while it shows.
class onEnableAndOnDIsable : public engine::Component {
public:
    static constexpr int dailyBonusTask = 10;

    bool setActiveOnDisable = false;                   // set in the scene
    bool setUnActiveOnEnable = false;                  // set in the scene
    engine::Ref<engine::GameObject> manipulateObject;  // set in the scene
    engine::Ref<engine::GameObject> manipulateObject2; // set in the scene

    void onEnable() override;
    void onDisable() override;
};

} // namespace paw
