/*
 * Swaps spdlog's default logger for one that writes to a string stream, and puts the previous one
 * back on destruction, so nested captures must end in reverse order.
 */
#include "tests/support/CapturedLog.hpp"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace paw::test {

CapturedLog::CapturedLog() : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("capture",
                                                   std::make_shared<spdlog::sinks::ostream_sink_st>(stream_));
    logger->set_level(spdlog::level::trace);
    logger->set_pattern("%l %v");
    spdlog::set_default_logger(logger);
}

CapturedLog::~CapturedLog() {
    spdlog::set_default_logger(previous_);
}

int CapturedLog::count(const std::string& s) const {
    const std::string all = text();
    int n = 0;
    // Moves on by one character, so overlapping matches count: "aa" is in "aaa" twice.
    for (size_t at = all.find(s); !s.empty() && at != std::string::npos; at = all.find(s, at + 1))
        ++n;
    return n;
}

} // namespace paw::test
