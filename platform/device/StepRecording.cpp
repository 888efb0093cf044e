/*
 * Reads accelerometer recordings from text and plays them back in a loop. load hands a file's text
 * to parse, which builds the readings and the loop length; at relies on what parse ensures, namely
 * at least one reading, rising times and a length above zero.
 */
#include "platform/device/StepRecording.hpp"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace paw::platform {

std::optional<StepRecording> StepRecording::parse(std::string_view text, std::string& error) {
    StepRecording recording;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A carriage return counts as blank, so empty lines with Windows endings are skipped too.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        Reading r;
        std::string rest;
        // The extra word is read to reject lines with a fifth column.
        if (!(words >> r.at >> r.value.x >> r.value.y >> r.value.z) || (words >> rest) ||
            !std::isfinite(r.at) || !std::isfinite(r.value.x) || !std::isfinite(r.value.y) ||
            !std::isfinite(r.value.z)) {
            error = fmt::format("line {}: not '<seconds> <x> <y> <z>'", number);
            return std::nullopt;
        }
        // The -1 lets a first reading at 0 pass; the separate test below still rejects times
        // between -1 and 0.
        const double last = recording.readings_.empty() ? -1 : recording.readings_.back().at;
        if (r.at <= last || r.at < 0) {
            error = fmt::format("line {}: the time {} does not come after the one before", number, r.at);
            return std::nullopt;
        }
        recording.readings_.push_back(r);
    }
    const auto& rs = recording.readings_;
    if (rs.empty()) {
        error = "no reading";
        return std::nullopt;
    }
    // One reading alone holds for ever: a second's loop repeats it.
    recording.length_ = rs.size() == 1 ? 1 : 2 * rs.back().at - rs[rs.size() - 2].at;
    return recording;
}

std::optional<StepRecording> StepRecording::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = fmt::format("cannot read '{}'", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<StepRecording> recording = parse(text.str(), error);
    if (!recording) error = fmt::format("{}: {}", file.string(), error);
    return recording;
}

engine::Vector3 StepRecording::at(double seconds) const {
    // With a length of 1.1, second 1.2 wraps to 0.1; negative times count as 0.
    const double into = std::fmod(std::max(0.0, seconds), length_);
    // Finds the first reading strictly later, so a reading takes effect exactly at its own time.
    auto after = std::upper_bound(readings_.begin(), readings_.end(), into,
                                  [](double t, const Reading& r) { return t < r.at; });
    // Before the first reading the first one holds.
    return after == readings_.begin() ? readings_.front().value : std::prev(after)->value;
}

} // namespace paw::platform
