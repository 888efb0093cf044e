#pragma once

#include "engine/math/Math.hpp"

namespace paw::scenes::home {

// The pet's world: the main camera sees 10 units of height and the pet's video fills them, its
// middle at the origin. The touch rig lies in it; the video surface, on the pet's canvas, is laid
// out 720 units high.
inline constexpr float kPetWorldHeight = 10;
inline constexpr float kCanvasPerPetWorld = 720 / kPetWorldHeight;

// The room-game places (the porch, the crane, the kitchen) are given in the play areas' world,
// centred on (-12.5, 6.75) and 12.5 units high; this is the same place in the pet's world
// (ToyParts.cpp, beside the play areas' camera).
engine::Vector3 petWorldOf(engine::Vector3 playAreaPlace);

// Where the video surface stands on its canvas to show the pet's middle at that world point.
inline engine::Vector3 petCanvasOf(engine::Vector3 petWorldPlace) {
    return {petWorldPlace.x * kCanvasPerPetWorld, petWorldPlace.y * kCanvasPerPetWorld, 0};
}

} // namespace paw::scenes::home
