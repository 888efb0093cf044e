#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The thank-you window after an ad; with watchTillEnd it says that the ad has to run to its end,
// otherwise it keeps its own text.
class translateThankYou : public engine::Component {
public:
    engine::Ref<engine::Text> textToSetObject; // set in the scene
    bool watchTillEnd = false;

    void start() override;
};

} // namespace paw
