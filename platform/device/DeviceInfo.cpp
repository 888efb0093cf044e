#include "platform/device/DeviceInfo.hpp"

#include "engine/objects/World.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

namespace paw::platform {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool isOpenableLink(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A real link has a host and no blanks or control characters.
    return !rest.empty() && rest.front() != '/' && std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
    });
}
// Tabs turn into blanks; other control characters, which no font draws, are dropped.
std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t')
            out += ' ';
        else if (c == '\n' || (byte >= ' ' && byte != 0x7f))
            out += c;
    }
    return out;
}
} // namespace

bool DeviceInfo::openLink(std::string_view url) {
    if (!isOpenableLink(url)) {
        // The link itself stays out of the log: it may carry tokens.
        spdlog::warn("DeviceInfo.openLink: refused a link that is not http or https");
        return false;
    }
    launch(std::string(url));
    return true;
}

bool DeviceInfo::shareFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!file.is_absolute() || !std::filesystem::is_regular_file(file, ec)) {
        // The name only: the folders above it may name the player.
        spdlog::warn("DeviceInfo.shareFile: refused {}, which is not a file the game wrote",
                     file.filename().string());
        return false;
    }
    launchFile(file);
    return true;
}

void DeviceInfo::shareText(std::string_view title, std::string_view text) {
    launchText({printable(title), printable(text)});
}

void DeviceInfo::quit() {
    if (engine::World::exists()) engine::World::current().quit();
}

} // namespace paw::platform
