#pragma once

#include "engine/objects/Component.hpp"

#include <functional>

namespace paw::platform {

class Cloud;

// Once a frame: lets the cloud do its main-thread work; its answers reach the game through the
// world's main-thread queue.
class CloudPump final : public engine::Component {
public:
    explicit CloudPump(std::function<Cloud*()> cloud) : cloud_(std::move(cloud)) {}
    void update() override;

private:
    std::function<Cloud*()> cloud_;
};

} // namespace paw::platform
