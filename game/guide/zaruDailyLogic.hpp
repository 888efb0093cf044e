#pragma once

#include "engine/Component.hpp"

namespace paw {

// The owl's daily-activities button.
class zaruDailyLogic : public engine::Component {
public:
    // The window's time could not be fetched.
    // TODO(guide): not built yet
    static inline bool errorClocky = false;
    // Failures shown, until the owl's panel shows them itself.
    // TODO(guide): not built yet
    int errorsShown = 0;

    // TODO(guide): not built yet
    void callOnError() { ++errorsShown; }
};

} // namespace paw
