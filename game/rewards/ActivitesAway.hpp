#pragma once

#include "engine/Component.hpp"

namespace paw {

// How the daily activities list closes.
class ActivitesAway : public engine::Component {
public:
    // TODO(rewards): not built yet
    void AwayWeGo() {}
};

} // namespace paw
