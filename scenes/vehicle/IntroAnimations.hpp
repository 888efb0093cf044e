#pragma once

#include "engine/math/Math.hpp"

#include <memory>

namespace paw::engine {
class AnimatorController;
}

// The animations of the first level's movie and tutorial, built once.
namespace paw::scenes::vehicle {

// Where the movie plays: the pet's skate left of the vehicles' start, the cat driving up from it.
inline constexpr float kMovieSkateX = -14;
inline constexpr float kCatStartX = -4;

// A control swelling to ask for the eye: "pulse" (the default with `pulseFirst`) and "still", on the
// triggers "start" and "stop". The pedals' "Gas" is the pulsing one.
std::shared_ptr<const engine::AnimatorController> pulsing(bool pulseFirst);
// The camera over the movie: "movie" pans to the skate, "zoom" closes in, "shake" shakes at the
// explosion; each holds its last place.
std::shared_ptr<const engine::AnimatorController> movieCamera();
// The cat vehicle's horn ("honk") and the cat going off ("away").
std::shared_ptr<const engine::AnimatorController> catVehicleHonk();
std::shared_ptr<const engine::AnimatorController> catAway();
// The pointing hand swiping up once, then gone.
std::shared_ptr<const engine::AnimatorController> handSwipe(engine::Vector3 at);
// The skate's gears turning while it rolls.
std::shared_ptr<const engine::AnimatorController> gearsTurning();

} // namespace paw::scenes::vehicle
