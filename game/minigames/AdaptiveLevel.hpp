#pragma once

namespace paw {

// A won round's new level: the divider over the seconds each counted item took, half to even.
// A round that took no measurable time (won in the frame of its start, or under a paused clock)
// counts one frame per item, so the level stays a number.
int measuredLevel(float divider, float seconds, int items);

} // namespace paw
