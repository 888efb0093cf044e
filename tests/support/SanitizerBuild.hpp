#pragma once

namespace paw::test {

// The sanitizer build plays several times slower: runs of the whole game in a window are left to
// the optimised build, which plays the same script.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif

} // namespace paw::test
