#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Transform;
}

namespace paw {

class RandomEventsLogic;

// The flies of the home's flies event; a shower that ends while they show wins the event.
class flyLogicTogether : public engine::Component {
public:
    static constexpr int fliesEvent = 5;
    static constexpr float flyHideAfter = 0.3f, groupHideAfter = 0.5f;

    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void FliesON();
    void FliesOFF();
    void gameDone();
};

} // namespace paw
