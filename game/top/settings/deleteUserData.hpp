#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The settings' delete button: only the fourth press in a row opens the confirmation.
class deleteUserData : public engine::Component {
public:
    static constexpr int pressesBeforeConfirmation = 3;
    int clickCount = 0;
    engine::Ref<engine::GameObject> confirmDo; // set in the scene

    void callOnClickFirst();
};

} // namespace paw
