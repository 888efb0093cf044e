#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

// The help line under the pet.
class HelpSystem : public engine::Component {
public:
    // Shown whatever was asked while the room is dark.
    static constexpr int lightsOffLine = 7;

    engine::Ref<engine::Text> textHelp;
    std::string lang;

    void start() override;
    // 1: wake the pet up by poking it.
    void showHelp(int what);
};

} // namespace paw
