#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class RealWalkLogic;

// The real walk's exit hooks, which the way home calls: they bank what the walk gathered and has
// not banked yet, so leaving twice adds it once.
class iterateInstanceWalked : public engine::Component {
public:
    engine::Ref<RealWalkLogic> realWalkLogic; // set in the scene

    void requiredReferences(engine::RequiredReferences& r) const override {
        r.need("realWalkLogic", realWalkLogic);
    }
    void start() override;
    void saveCoinsOnExit();
    void saveMinutesWalkedToday();
};

} // namespace paw
