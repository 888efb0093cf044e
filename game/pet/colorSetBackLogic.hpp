#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Slider;
class SpriteRenderer;
} // namespace paw::engine

namespace paw {

// A background tinted from three sliders, one per channel.
class colorSetBackLogic : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Slider> sliderGetR, sliderGetG, sliderGetB;

    void onChangedSlider();
    // A slider value as a channel: its whole part's low 8 bits over 255.
    static float channelOf(float value);
};

} // namespace paw
