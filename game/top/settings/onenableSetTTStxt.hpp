#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class speakerCrossPlatform;

// Fills the voice-settings panel whenever it is enabled.
class onenableSetTTStxt : public engine::Component {
public:
    engine::Ref<paw::speakerCrossPlatform> speakerCrossPlatform; // set in the scene

    void onEnable() override;
};

} // namespace paw
