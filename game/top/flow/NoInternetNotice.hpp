#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// A notice that the game needs the internet for all of it.
class NoInternetNotice : public engine::Component {
public:
    engine::Ref<engine::Text> textHolder; // set in the scene

    void start() override;
};

} // namespace paw
