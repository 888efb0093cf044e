/*
 * Turns off spdlog's default logger; separately created loggers keep their own level.
 */
#include "game/core/settings/logginSet.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void logginSet::awake() {
    spdlog::default_logger_raw()->set_level(spdlog::level::off);
}

} // namespace paw
