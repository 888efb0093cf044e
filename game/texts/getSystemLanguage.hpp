#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Puts the device's language in force when it is created, over any language chosen before.
class getSystemLanguage : public engine::Component {
public:
    void awake() override;
};

} // namespace paw
