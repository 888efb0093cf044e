#pragma once

#include "engine/Component.hpp"

namespace paw {

// The parrot mode: the pet repeats what it heard.
class recordRepeatLogic : public engine::Component {
public:
    // TODO(talk): not built yet
    void onClosedParrotCall() {}
};

} // namespace paw
