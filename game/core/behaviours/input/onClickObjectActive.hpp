#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A button that shows or hides an object, in turn.
class onClickObjectActive : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToActivateDeactivate; // set in the scene

    void onClickActivate();
};

} // namespace paw
