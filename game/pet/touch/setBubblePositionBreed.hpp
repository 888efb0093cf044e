#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"

#include <optional>
#include <string_view>

namespace paw {

// On the apparel's cloud: at the first frame it sits where the current breed's lowered hat sinks
// into it. Both breeds' videos draw the head in the same box, so both places are the same.
class setBubblePositionBreed : public engine::Component {
public:
    // In the pet canvas, from its centre: the head's centre (210, 90) plus the hat's height over
    // it, less the drop of a lowered hat.
    static constexpr engine::Vector2 borderCollieAt{210, 44};
    static constexpr engine::Vector2 shibaInuAt{210, 44};

    // None for a breed that has no apparel.
    static std::optional<engine::Vector2> positionFor(std::string_view breed);
    void start() override;
};

} // namespace paw
