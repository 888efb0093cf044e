#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The tutorial mark of the vehicle levels, on its object's text.
class translateTutorialWalk : public engine::Component {
public:
    void start() override;
};

} // namespace paw
