#pragma once

#include "engine/Component.hpp"

namespace paw {

// The pet's snacks.
class snackLogic : public engine::Component {
public:
    // TODO(care): not built yet
    void onSnackClick() {}
};

} // namespace paw
