#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A button that plays its own press animation when clicked.
class ButtonScriptMain : public engine::Component {
public:
    void onClickButtonAnimations();
};

} // namespace paw
