#pragma once

#include <string_view>

// Save-file and preference keys of the random events.
namespace paw::keys {
inline constexpr std::string_view randomElist = "randomElist";                   // save file
inline constexpr std::string_view randomEventsFinished = "randomEventsFinished"; // preference
inline constexpr std::string_view firstRandom = "firstRandom";                   // preference
// Preferences, + breed: the three anniversary stages are done.
inline constexpr std::string_view obletnica1Done = "obletnica1Done";
inline constexpr std::string_view obletnica2Done = "obletnica2Done";
inline constexpr std::string_view obletnica3Done = "obletnica3Done";
} // namespace paw::keys
