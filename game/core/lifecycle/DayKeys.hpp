#pragma once

#include <string_view>

// The day's saved marks: what the once-a-day checks reset and the activities read.
namespace paw::keys {
inline constexpr std::string_view savedDayOnceDoCode = "savedDayOnceDoCode";
inline constexpr std::string_view savedDayOnceDoCodePerPet = "savedDayOnceDoCodePerPet"; // + breed
inline constexpr std::string_view randomDone = "randomDone";
inline constexpr std::string_view sheepFail = "sheepFail";
inline constexpr std::string_view clawGamePlay = "clawGamePlay";
inline constexpr std::string_view snackError = "snackError";
inline constexpr std::string_view savedDayPuzzleCheck = "savedDayPuzzleCheck";
inline constexpr std::string_view worldMessageChecked = "worldMessageChecked";
inline constexpr std::string_view obletnica = "obletnica"; // preference, + breed: days played
inline constexpr std::string_view fullStats = "fullStats"; // + breed
inline constexpr std::string_view FBshown = "FBshown";
inline constexpr std::string_view haveNewMessage = "haveNewMessage";
} // namespace paw::keys
