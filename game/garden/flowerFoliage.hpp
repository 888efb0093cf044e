#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The flower's leaves. They bend with the flower's "bend" animation; being drawn as a plain shape
// they have no mesh to rebuild when shown again.
class flowerFoliage : public engine::Component {
public:
    void rebuild() {}
};

} // namespace paw
