#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The window shown when no referral link could be built: it says the servers are busy.
class onFailLinkLogic : public engine::Component {
public:
    engine::Ref<engine::Text> textFailed; // set in the scene

    void start() override;
};

} // namespace paw
