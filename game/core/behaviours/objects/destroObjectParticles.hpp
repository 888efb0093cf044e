#pragma once

#include "engine/Component.hpp"
#include "engine/Sequence.hpp"

namespace paw {

// A particle effect that removes itself within half a second after its last particle dies.
class destroObjectParticles : public engine::Component {
public:
    void onEnable() override;

private:
    engine::Sequence destroyWhenDone();
};

} // namespace paw
