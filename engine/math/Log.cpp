/*
 * Points spdlog's default logger at stderr, with a level letter before each message.
 */
#include "engine/math/Log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace paw::engine {

void setupLogging(std::string_view level) {
    // Created once, as spdlog throws when a logger name is registered twice; later calls just
    // change the level.
    static auto logger = [] {
        auto l = spdlog::stderr_color_mt("pawville");
        l->set_pattern("[%L] %v");
        return l;
    }();
    spdlog::set_default_logger(logger);
    // An unrecognised name yields "off", which silences all output.
    spdlog::set_level(spdlog::level::from_str(std::string(level)));
}

} // namespace paw::engine
