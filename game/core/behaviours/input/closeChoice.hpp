#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Closes the match game's choices and makes them clickable again.
class closeChoice : public engine::Component {
public:
    engine::Ref<engine::GameObject> ChoicePopOut; // set in the scene

    void CloseChoicesOnClick();
};

} // namespace paw
