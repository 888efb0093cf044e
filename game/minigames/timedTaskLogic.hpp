#pragma once

#include "engine/Component.hpp"

namespace paw {

// The running daily-routine task of the discipline buttons.
class timedTaskLogic : public engine::Component {
public:
    // TODO(minigames): not built yet
    void showTimedTaskRunning() {}
};

} // namespace paw
