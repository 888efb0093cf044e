#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The level-up's jump to the memories map with the new memory.
class goToMemoriesOnNewLevel : public engine::Component {
public:
    // The map has twenty memories; higher levels only mark theirs.
    static constexpr int lastMemoryLevel = 20;
    static constexpr float jumpDelay = 5;

    void onEnable() override;
    void goToNewMemory();
};

} // namespace paw
