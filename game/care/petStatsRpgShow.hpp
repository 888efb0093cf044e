#pragma once

#include "engine/Component.hpp"

namespace paw {

// The pet's abilities window.
class petStatsRpgShow : public engine::Component {
public:
    // TODO(care): not built yet
    void showRpgStatsFromBtn() {}
};

} // namespace paw
