#pragma once

#include "engine/Component.hpp"

namespace paw {

// The bone the pet chews, on the bone button.
class boneLogic : public engine::Component {
public:
    // TODO(pet): not built yet
    void onclickBone() {}
};

} // namespace paw
