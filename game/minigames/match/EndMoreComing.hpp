#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The end of the map: more levels are coming.
class EndMoreComing : public engine::Component {
public:
    engine::Ref<engine::Text> textSet;

    void start() override;
};

} // namespace paw
