#pragma once

#include "engine/Component.hpp"

namespace paw {

// The level-up's jump to the memories map with the new memory.
class goToMemoriesOnNewLevel : public engine::Component {
public:
    // TODO(rewards): not built yet
    void onEnable() override;
};

} // namespace paw
