#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A button that opens the sign-in window, or the no-internet notice while offline.
class signInLogicStart : public engine::Component {
public:
    void callSignInOnClick();
};

} // namespace paw
