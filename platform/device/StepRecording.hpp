#pragma once

#include "engine/math/Math.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

// An accelerometer recording: one reading a line, "<seconds> <x> <y> <z>" in g, times rising from
// 0; blank lines and # comments skipped. It plays over and over, each reading held until the next;
// the last one lasts as long as the gap before it.
class StepRecording {
public:
    struct Reading {
        double at = 0;
        engine::Vector3 value;
    };

    // None when a line cannot be read (what is wrong goes to `error`), or there is no reading.
    static std::optional<StepRecording> parse(std::string_view text, std::string& error);
    static std::optional<StepRecording> load(const std::filesystem::path& file, std::string& error);

    // The reading `seconds` after the recording started.
    engine::Vector3 at(double seconds) const;
    double length() const { return length_; }
    const std::vector<Reading>& readings() const { return readings_; }

private:
    std::vector<Reading> readings_;
    double length_ = 0;
};

} // namespace paw::platform
