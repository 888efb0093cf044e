#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Sequence.hpp"

namespace paw {

// A particle effect that removes itself within half a second after its last particle dies.
class destroObjectParticles : public engine::Component {
public:
    void onEnable() override;

private:
    engine::Sequence destroyWhenDone();
};

} // namespace paw
