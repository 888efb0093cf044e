#pragma once

#include "engine/Component.hpp"

#include <functional>

namespace paw::platform {

class Cloud;
class MainThreadQueue;

// Once a frame: lets the cloud do its main-thread work and runs what was posted to the main thread.
class CloudPump final : public engine::Component {
public:
    CloudPump(std::function<Cloud*()> cloud, MainThreadQueue& queue)
        : cloud_(std::move(cloud)), queue_(queue) {}
    void update() override;

private:
    std::function<Cloud*()> cloud_;
    MainThreadQueue& queue_;
};

} // namespace paw::platform
