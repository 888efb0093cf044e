#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// An object that goes for good when it is hidden.
class ondisableDestroy : public engine::Component {
public:
    void onDisable() override;
};

} // namespace paw
