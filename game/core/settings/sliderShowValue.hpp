#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Slider;
class Text;
} // namespace paw::engine

namespace paw {

// Shows a slider's value beside it.
class sliderShowValue : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Slider> sliderIs;
    engine::Ref<engine::Text> textSet;

    // The value as the shortest decimal that reads back as the same number.
    void setText();
};

} // namespace paw
