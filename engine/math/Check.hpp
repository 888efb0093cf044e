#pragma once

#include <string>

namespace paw::engine {

// Logs the broken expectation and stops: a debug build halts at the call that broke the structure
// (an index past the end, an object that is gone) instead of somewhere later in freed memory.
[[noreturn]] void checkFailed(const std::string& what);

} // namespace paw::engine

// The message is built only when the check fails; release builds skip the check.
#ifdef NDEBUG
#define PAW_DEBUG_CHECK(condition, message) ((void)0)
#else
#define PAW_DEBUG_CHECK(condition, message) ((condition) ? (void)0 : ::paw::engine::checkFailed(message))
#endif
