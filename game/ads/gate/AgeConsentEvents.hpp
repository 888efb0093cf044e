#pragma once

#include <string_view>

namespace paw::ageConsent {

inline constexpr std::string_view oldEnough = "AGE CONSENT IS OLD ENOUGH";
inline constexpr std::string_view notOldEnough = "AGE CONSENT IS NOT OLD ENOUGH";
inline constexpr std::string_view above16 = "AGE CONSENT ABOVE 16";
inline constexpr std::string_view bellow16 = "AGE CONSENT BELLOW 16";
// The age from which the picker's answer counts as old enough.
inline constexpr int adultAge = 18;

// The gate's events carry no parameter and no platform suffix.
void send(std::string_view event);

} // namespace paw::ageConsent
