/*
 * Turns the bedroom's two light objects on or off as a pair; both public calls go through
 * setShown.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// Shows or hides the bedroom's light objects.
class BedroomHandle : public engine::Component {
public:
    // Both must be set, as setShown uses them without a test.
    engine::Ref<engine::GameObject> LightEffect_NOFF, LightSwitch_NOFF;

    void EnableBedroomRoom() { setShown(true); }
    void DisableBedroomRoom() { setShown(false); }

    void requiredReferences(engine::RequiredReferences& needs) const override;

private:
    void setShown(bool shown);
};

} // namespace paw
