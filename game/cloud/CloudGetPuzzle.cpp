// The daily picture's cloud side: its version read once a day and its download.
#include "game/cloud/CloudGet.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/device/Clock.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>

namespace paw {

namespace {
namespace fs = std::filesystem;

// A JSON string's text between its quotes, as stored (no unescaping); none for any other node.
std::optional<std::string> stringBetweenQuotes(const cloud::Snapshot& node) {
    if (!node.exists()) return std::nullopt;
    const std::string raw = node.rawJson();
    // The size test comes first because a lone quote character is both front and back, and size()
    // - 2 would then wrap around. A raw value of "12" with its quotes gives 12 without them, while
    // an unquoted number is refused.
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::nullopt;
    return raw.substr(1, raw.size() - 2);
}

std::optional<int> decimalDigits(const std::string& text) {
    // The digit test also turns away signs, which from_chars would partly accept: "-5" is refused
    // here. The lambda takes unsigned char because isdigit is undefined for negative values.
    if (text.empty() || !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits that do not fit an int are refused rather than cut down: "007" gives 7, but
    // "99999999999" gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps the version and link from one read of the shared content, or neither of them.
void onPuzzleVersionRead(const platform::CloudResult& result, const cloud::Snapshot& root) {
    if (!result.ok() || !root.exists()) {
        spdlog::warn("CloudGet.checkPuzzleVersion: no version read ({}); tried again later", result.error);
        return;
    }
    const auto versionText = stringBetweenQuotes(root.child("puzzle"));
    const auto link = stringBetweenQuotes(root.child("puzzleUrl"));
    const auto version = versionText ? decimalDigits(*versionText) : std::nullopt;
    // Both values are checked before the first save, so a new link is never stored beside an old
    // version.
    if (!version || !link) {
        spdlog::error(
            "CloudGet.checkPuzzleVersion: 'puzzle' {} or 'puzzleUrl' {} is not a version and a link; "
            "nothing kept",
            root.child("puzzle").rawJson(), root.child("puzzleUrl").rawJson());
        return;
    }
    ReturnInfo::E3saveString(keys::puzzleUrl, *link);
    ReturnInfo::E3saveInt(keys::puzzleVersion, *version);
    // The day is marked only after a complete read. A failed or malformed one leaves the old mark,
    // so shouldCheckPuzzle does not take today as done because of it.
    ReturnInfo::E3saveString(keys::savedDayPuzzleCheck, device::clock().localMonthDay());
    CloudGet::retrivedPuzzleVersion = true;
}
} // namespace

bool CloudGet::shouldCheckPuzzle() const {
    return device::clock().localMonthDay() != ReturnInfo::E3getString(keys::savedDayPuzzleCheck);
}

void CloudGet::checkPuzzleVersion() {
    if (cloudAppNull) return;
    // The shared content is named on the call: the player's own database stays the one it was.
    device::cloud().read(
        platform::Cloud::Database::World, "",
        [](platform::CloudResult result, cloud::Snapshot root) { onPuzzleVersionRead(result, root); });
}

void CloudGet::downloadPuzzle(const std::string& local_url) {
    if (cloudAppNull) return;
    // Reset before anything can fail, so a 1 or 2 left from an earlier download is not taken for
    // this one. It stays 0 when the path is refused or the download fails.
    puzzleFinishedDownload = 0;
    const fs::path file = local_url.starts_with(fileAddressPrefix)
                              ? fs::path(local_url.substr(fileAddressPrefix.size()))
                              : fs::path(local_url);
    // The download call gets the path relative to the data folder, so a target outside that folder
    // is refused here.
    const std::optional<std::string> inside = insideDataFolder(file.string());
    if (!inside) {
        spdlog::error("CloudGet.downloadPuzzle: '{}' is not in the data folder; nothing downloaded",
                      local_url);
        return;
    }
    device::cloud().download(
        std::string(puzzleStorageObject), *inside, nullptr, [](platform::CloudResult result) {
            if (!result.ok()) {
                spdlog::warn("CloudGet.downloadPuzzle: the picture did not come ({})", result.error);
                return;
            }
            // The mark is saved before the status turns 1, so code that waits for the 1 finds the
            // mark in place. Its key uses the version as it reads when the download ends, not when
            // it began.
            ReturnInfo::E3saveInt(keys::puzzleDownload(ReturnInfo::puzzleGameGetValuesInt("version")), 1);
            puzzleFinishedDownload = 1;
        });
}

std::string CloudGet::pathForDocumentsFilePuzzleJpg(std::string_view filename) {
    return pathForLocalDownloadedFilesGeneral(std::string(filename) + ".jpg");
}

bool CloudGet::RenameFile(const std::string& sourceFilePath, const std::string& destFilePath) {
    std::error_code ec;
    if (!fs::exists(sourceFilePath, ec)) return false;
    // A rename would replace what is there; nothing of the player's is overwritten.
    if (fs::exists(destFilePath, ec) || ec) {
        spdlog::error("CloudGet.RenameFile: '{}' is there already; '{}' stays", destFilePath, sourceFilePath);
        return false;
    }
    // The error_code form reports a failed move through ec instead of throwing, for instance when
    // the two paths lie on different file systems.
    fs::rename(sourceFilePath, destFilePath, ec);
    if (ec) {
        spdlog::error("CloudGet.RenameFile: '{}' could not move to '{}': {}", sourceFilePath, destFilePath,
                      ec.message());
        return false;
    }
    return true;
}

} // namespace paw
