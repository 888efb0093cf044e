#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/StateField.hpp"

namespace paw::platform {
class Cloud;
}

namespace paw {

// A dependency check of its own at start-up, apart from the hub's: it keeps only its own two
// fields, which nothing in the hub reads.
class CloudCheckStart : public engine::Component {
public:
    struct PerGame {
        platform::Cloud* app = nullptr;
        bool cloudAppNull = true;
    };
    static inline engine::StateField<&PerGame::app> app;
    static inline engine::StateField<&PerGame::cloudAppNull> cloudAppNull;

    void start() override;
    void getCloudReference();
};

} // namespace paw
