#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The effect sliders' ranges, in the units the mixer's voice effects read.
struct SliderRange {
    float min;
    float max;
};
namespace recordRepeatRanges {
inline constexpr SliderRange pitch{0.5f, 2.5f}; // factor: 2 an octave up
inline constexpr SliderRange robot{0, 30};      // the comb's delay in milliseconds
inline constexpr SliderRange flanger{0, 5};     // sweeps a second
inline constexpr SliderRange echo{0, 800};      // the echo's delay in milliseconds
} // namespace recordRepeatRanges

// The parrot game's stage on its button: the record, play and effects buttons, the effects panel
// with its four sliders, the talking mouth and the glasses overlay, and the voice changer.
void buildHomeRecordRepeat(engine::World& world, engine::Transform& canvas, MainButtonsLogic& buttons,
                           DogReactsToTalk& talk);

} // namespace paw::scenes::home
