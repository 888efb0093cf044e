#pragma once

#include "platform/device/DeviceInfo.hpp"
#include "platform/device/EnvLookup.hpp"

#include <vector>

namespace paw::platform {

// The desktop: language from the locale variables, links and shared files through the desktop's
// opener; a shared text waits for the window to show it over the game.
class DesktopDeviceInfo : public DeviceInfo {
public:
    explicit DesktopDeviceInfo(bool offline);

    std::string language() const override { return language_; }
    InternetReachability internetReachability() const override { return reachability_; }
    // A script's offline and online.
    void setInternetReachability(InternetReachability r) { reachability_ = r; }
    // The machine's product name ("Desktop" when the firmware names none).
    std::string deviceModel() const override { return model_; }
    // The kernel's name and release, such as "Linux 6.1.0".
    std::string operatingSystem() const override { return system_; }

    // The text the window shows until the player closes it; a newer share takes its place.
    const std::optional<SharedText>& offeredText() const { return offeredText_; }
    void closeOfferedText() { offeredText_.reset(); }

    // LC_ALL, then LC_MESSAGES, then LANG: "de_DE.UTF-8" gives "de"; "C", "POSIX" or none give "en".
    static std::string languageFromEnvironment(const EnvLookup& getenv);
    // The opener's argument vector: the link (or file) is one argument and never reaches a shell.
    static std::vector<std::string> openerArguments(const std::string& target);

protected:
    void launch(const std::string& url) override;
    void launchFile(const std::filesystem::path& file) override;
    void launchText(SharedText shared) override { offeredText_ = std::move(shared); }

private:
    static void spawnOpener(const std::string& target);

    std::string language_;
    InternetReachability reachability_;
    std::string model_;
    std::string system_;
    std::optional<SharedText> offeredText_;
};

} // namespace paw::platform
