#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace paw {

// The voice window's close control: hides the window at once.
class closeVoiceSettings : public engine::Component {
public:
    engine::Ref<engine::GameObject> disableThisObject; // set in the scene

    void setNotActive() {
        if (disableThisObject) disableThisObject->setActive(false);
    }
};

} // namespace paw
