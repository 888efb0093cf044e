#pragma once

#include <cstdint>

namespace paw {

// The small games' bodies meet only each other, and taps look for them alone: the home's own
// colliders (the pet, the room's toys) share the world with them.
inline constexpr int minigameLayer = 9;
inline constexpr std::uint32_t minigameMask = 1u << minigameLayer;

} // namespace paw
