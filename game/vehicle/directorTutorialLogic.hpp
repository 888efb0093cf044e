#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The vehicle adventure's driving tutorial.
class directorTutorialLogic : public engine::Component {
public:
    // TODO(vehicle): not built yet
    void skipTutorialOrEndIt() {}
};

} // namespace paw
