#pragma once

namespace paw::signInCodes {

// What CloudGet::signInSucces says about the last sign-in.
inline constexpr int bound = 1;
inline constexpr int failed = 2;
inline constexpr int signedOut = 3;
inline constexpr int failure = 4;
inline constexpr int anotherAccount = 11;
inline constexpr int silentFailed = 22;
inline constexpr int anonymousDone = 27;
inline constexpr int anonymousFailed = 28;

} // namespace paw::signInCodes
