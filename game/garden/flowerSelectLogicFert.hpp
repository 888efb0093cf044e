#pragma once

#include "engine/Component.hpp"

namespace paw {

// The fertiliser selector: picks the flower a fertiliser goes on.
class flowerSelectLogicFert : public engine::Component {
public:
    // TODO(garden): not built yet
    void setFertSelector(int /*fertItem*/) {}
    // TODO(garden): not built yet
    void returnFlowerToOriginalPosition() {}
};

} // namespace paw
