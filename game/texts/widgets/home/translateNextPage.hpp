#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The next-page arrow, the same in every language.
class translateNextPage : public engine::Component {
public:
    engine::Ref<engine::Text> textSet; // set in the scene

    void start() override;
};

} // namespace paw
