#pragma once

#include <spdlog/spdlog.h>

#include <string_view>

namespace paw::engine {

// Diagnostic lines go to stderr so the headless runner's stdout stays machine-readable.
// Level names as spdlog knows them: "trace", "debug", "info", "warn", "error", "off".
void setupLogging(std::string_view level = "info");

} // namespace paw::engine
