#include "engine/math/Check.hpp"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>

namespace paw::engine {

void checkFailed(const std::string& what) {
    // Straight to stderr, as a failed assertion would: the process ends before any logger flushes.
    spdlog::default_logger()->flush();
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

} // namespace paw::engine
