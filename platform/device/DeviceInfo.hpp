#pragma once

#include "platform/device/SharedText.hpp"
#include "platform/net/InternetReachability.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace paw::platform {

// What the game asks of the device beyond the clock. Screen size, safe area and orientation are
// engine::Screen, which the window (or the test) writes.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    // Two-letter language code of the device, such as "de"; "en" when the device names none.
    virtual std::string language() const = 0;
    virtual InternetReachability internetReachability() const = 0;
    static std::string_view appVersion() { return PAW_VERSION; }
    // The mobile system's SDK level; none where there is no such thing (the desktop).
    virtual std::optional<int> sdkLevel() const { return std::nullopt; }
    // The device model and the system's name with its release, as analytics reports them.
    virtual std::string deviceModel() const = 0;
    virtual std::string operatingSystem() const = 0;

    // Opens an http or https link in the browser; anything else is refused (and logged), so a
    // link from a remote value can never start a program or open a local file.
    bool openLink(std::string_view url);
    // Shares a picture the game wrote by opening it with the desktop's opener. Only an absolute
    // path of an existing file is passed on, as the opener's one argument; anything else is refused
    // (and logged).
    bool shareFile(const std::filesystem::path& file);
    // Offers a text with its title to the share sheet. Both come from outside (a player's name is
    // in them): they stay plain text, and control characters other than line breaks are dropped.
    void shareText(std::string_view title, std::string_view text);

    // Ends the game the normal way: components hear onApplicationQuit and the frame loop stops.
    void quit();

protected:
    virtual void launch(const std::string& url) = 0;
    virtual void launchFile(const std::filesystem::path& file) = 0;
    virtual void launchText(SharedText shared) = 0;
};

} // namespace paw::platform
