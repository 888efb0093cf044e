#pragma once

#include "engine/Component.hpp"

namespace paw {

// Kid mode, on its button.
class KidModeLogic : public engine::Component {
public:
    // TODO(ads): not built yet
    void onClickKidMode() {}
};

} // namespace paw
