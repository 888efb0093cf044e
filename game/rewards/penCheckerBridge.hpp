#pragma once

#include "engine/Component.hpp"

namespace paw {

// The pen of the daily checklist clipboard.
class penCheckerBridge : public engine::Component {
public:
    // TODO(rewards): not built yet
    void checkStrife(int /*number*/) {}
};

} // namespace paw
