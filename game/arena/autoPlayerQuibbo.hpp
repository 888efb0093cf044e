#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The automatic player that rolls the user's creature in the automatic steering mode.
class autoPlayerQuibbo : public engine::Component {
public:
    // TODO(arena): not built yet
    void stopEverythingAndDisableScript() { setEnabled(false); }
    // TODO(arena): not built yet
    void resetAllStuff() {}
};

} // namespace paw
