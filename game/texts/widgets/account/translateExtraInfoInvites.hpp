#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The extra line of the free-gifts window: invite friends, or play games.
class translateExtraInfoInvites : public engine::Component {
public:
    engine::Ref<engine::Text> textInfoextra; // set in the scene
    bool playGames = false;

    void start() override;
};

} // namespace paw
