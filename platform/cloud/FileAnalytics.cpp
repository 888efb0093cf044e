/*
 * Appends events to a file as JSON lines and trims the oldest when the size would reach the limit.
 * size_ follows the file's length in memory, so logEvent need not ask the disk each time: it is
 * read once in the constructor, grows with each append and is reset by dropOldestDownTo.
 */
#include "platform/cloud/FileAnalytics.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <fstream>
#include <string>
#include <vector>

namespace paw::platform {

namespace {
std::string lineOf(const AnalyticsEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : event.parameters)
        std::visit([&](const auto& value) { parameters[p.name] = value; }, p.value);
    // Names come from the game but may hold any byte: replaced, never a broken line.
    return nlohmann::ordered_json{{"name", event.name}, {"parameters", parameters}}.dump(
               -1, ' ', false, nlohmann::json::error_handler_t::replace) +
           '\n';
}
} // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, std::uintmax_t limitBytes)
    : file_(std::move(file)), limit_(limitBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // A file that does not exist yet is reported as an error and counts as empty.
    size_ = error ? 0 : size;
    if (size_ >= limit_) dropOldestDownTo(limit_ * 3 / 4);
}

void FileAnalytics::logEvent(AnalyticsEvent event) {
    if (!collecting_) return;
    const std::string line = lineOf(event);
    // Such a line would not fit even in an empty file, so no stored events are dropped for it.
    if (line.size() >= limit_) {
        spdlog::warn("FileAnalytics: the event {} is too long to keep", event.name);
        return;
    }
    const std::uintmax_t keep = limit_ * 3 / 4;
    // Leaves room for the new line inside the three quarters: with a limit of 1,000,000 and a
    // 200-byte line, the old lines shrink to 749,800 bytes at most and the append brings the file
    // to 750,000. A line of 750,000 bytes or more empties the file first.
    if (size_ + line.size() >= limit_) dropOldestDownTo(line.size() < keep ? keep - line.size() : 0);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    if (!(out << line)) {
        spdlog::warn("FileAnalytics: cannot write {}", file_.string());
        return;
    }
    size_ += line.size();
}

void FileAnalytics::dropOldestDownTo(std::uintmax_t bytes) {
    std::vector<std::string> lines;
    {
        std::ifstream in(file_, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(std::move(line));
    }
    std::uintmax_t kept = 0;
    std::size_t first = lines.size();
    // Walks back from the newest line, counting each line break, and stops at the first line that
    // does not fit, so what stays is an unbroken run of the latest events.
    while (first > 0 && kept + lines[first - 1].size() + 1 <= bytes)
        kept += lines[--first].size() + 1;
    // Written aside and moved in, so a stop half way leaves the old file whole.
    const std::filesystem::path aside = file_.string() + ".new";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        for (std::size_t i = first; i < lines.size(); ++i)
            out << lines[i] << '\n';
        if (!out) {
            spdlog::warn("FileAnalytics: cannot write {}", aside.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(aside, file_, error);
    if (error) {
        spdlog::warn("FileAnalytics: cannot replace {} ({})", file_.string(), error.message());
        return;
    }
    size_ = kept;
}

} // namespace paw::platform
