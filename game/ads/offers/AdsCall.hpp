#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The older start-up of the network choice: it keeps its own copies of the saved choice and
// switches on the components of both chosen networks.
class AdsCall : public engine::Component {
public:
    int setPrefAdNetwork = 0;
    int onfailedAdNetwork1 = 0;

    void start() override;
};

} // namespace paw
