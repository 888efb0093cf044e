#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Takes the pet's touch area away while its window shows, and gives it back when the window closes.
class enableDisableTouchDoggo : public engine::Component {
public:
    engine::Ref<engine::GameObject> disableTouch; // set in the scene
    bool ifRuns = false;                          // set in the scene

    void onEnable() override;
    void onExitClickCanReact();
};

} // namespace paw
