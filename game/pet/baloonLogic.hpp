#pragma once

#include "engine/Component.hpp"

namespace paw {

// A balloon that the pet blows up.
class baloonLogic : public engine::Component {
public:
    // TODO(pet): not built yet
    void onCreatedBaloonDo() {}
};

} // namespace paw
