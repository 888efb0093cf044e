#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The welcome window's answer to a player who played before.
class alreadyPlayed : public engine::Component {
public:
    engine::Ref<engine::Text> sorryNewPlayersOnly; // set in the scene

    void start() override;
};

} // namespace paw
