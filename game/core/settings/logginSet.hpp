#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Silences the game's diagnostic log from its creation on.
class logginSet : public engine::Component {
public:
    void awake() override;
};

} // namespace paw
