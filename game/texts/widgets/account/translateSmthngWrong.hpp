#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The busy-servers notice.
class translateSmthngWrong : public engine::Component {
public:
    engine::Ref<engine::Text> textToSetObject; // set in the scene

    void start() override;
};

} // namespace paw
