#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// On a friend's prank chick: picking it up shows the bin it belongs in.
class pickUpNaughtyItem : public engine::Component {
public:
    void onMouseDown() override;
};

} // namespace paw
