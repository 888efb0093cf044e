#pragma once

#include "engine/objects/Component.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// Switches the second ad network on at its first frame when the remote value asks for it.
class enableAdsNetTwo : public engine::Component {
public:
    engine::GameObject* adsNetTwoObject = nullptr;

    void start() override;
};

} // namespace paw
