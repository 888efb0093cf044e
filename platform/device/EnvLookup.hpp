#pragma once

#include <cstdlib>
#include <functional>

namespace paw::platform {

// Reads an environment variable (null when unset); tests pass a table instead of the process's.
using EnvLookup = std::function<const char*(const char*)>;

inline const char* processEnv(const char* name) {
    return std::getenv(name);
}

} // namespace paw::platform
