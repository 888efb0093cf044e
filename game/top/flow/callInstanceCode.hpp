#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A button that asks the tutorial for its skip window, where the scene says so.
class callInstanceCode : public engine::Component {
public:
    bool skipTutorialDo = false; // set in the scene

    void onClickDo();
};

} // namespace paw
