#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The claim button of the reward window swells in at its first frame.
class claimButton : public engine::Component {
public:
    void start() override;
};

} // namespace paw
