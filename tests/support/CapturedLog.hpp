#pragma once

#include <memory>
#include <sstream>
#include <string>

namespace spdlog {
class logger;
}

namespace paw::test {

// Everything logged through spdlog's default logger while it lives, one "level message" a line.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::string text() const { return stream_.str(); }
    bool contains(const std::string& s) const { return text().find(s) != std::string::npos; }
    void clear() { stream_.str({}); }
    // How many times a text was logged.
    int count(const std::string& s) const;

private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

} // namespace paw::test
