#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The home's no-internet sign: a title and, where the sign has one, a body.
class noInterntSign : public engine::Component {
public:
    engine::Ref<engine::Text> textPresent; // set in the scene
    engine::Ref<engine::Text> textMain;    // set in the scene; may be absent

    void start() override;
};

} // namespace paw
