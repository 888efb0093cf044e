#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The voice window's close control: hides the window at once.
class closeVoiceSettings : public engine::Component {
public:
    engine::Ref<engine::GameObject> disableThisObject; // set in the scene

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("disableThisObject", disableThisObject);
    }
    void setNotActive() { disableThisObject->setActive(false); }
};

} // namespace paw
