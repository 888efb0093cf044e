/*
 * Answers the device questions from plain fields that setters change, and turns each launch into
 * an entry in a list, so a run can read back what the game tried to open or share.
 */
#pragma once

#include "platform/device/DeviceInfo.hpp"

#include <vector>

namespace paw::platform {

// Device values that tests and the headless run set; links, shared files and texts are recorded instead of
// opened.
class HeadlessDeviceInfo : public DeviceInfo {
public:
    std::string language() const override { return language_; }
    void setLanguage(std::string code) { language_ = std::move(code); }
    InternetReachability internetReachability() const override { return reachability_; }
    void setInternetReachability(InternetReachability r) { reachability_ = r; }

    std::string deviceModel() const override { return deviceModel_; }
    void setDeviceModel(std::string model) { deviceModel_ = std::move(model); }
    std::string operatingSystem() const override { return operatingSystem_; }
    void setOperatingSystem(std::string system) { operatingSystem_ = std::move(system); }

    std::optional<int> sdkLevel() const override { return sdkLevel_; }
    void setSdkLevel(std::optional<int> level) { sdkLevel_ = level; }

    // The three lists grow in call order and are never cleared here. The reference follows later
    // entries, but a reference to a single element may dangle once another is added.
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }
    const std::vector<std::filesystem::path>& sharedFiles() const { return sharedFiles_; }
    const std::vector<SharedText>& sharedTexts() const { return sharedTexts_; }

protected:
    // Reached through openLink, so a refused link leaves no entry.
    void launch(const std::string& url) override { openedLinks_.push_back(url); }
    void launchFile(const std::filesystem::path& file) override { sharedFiles_.push_back(file); }
    // Through shareText the text arrives already stripped of control characters.
    void launchText(SharedText shared) override { sharedTexts_.push_back(std::move(shared)); }

private:
    std::string language_ = "en";
    InternetReachability reachability_ = InternetReachability::ViaLocalArea;
    std::vector<std::string> openedLinks_;
    std::vector<std::filesystem::path> sharedFiles_;
    std::vector<SharedText> sharedTexts_;
    // Empty until set, which matches the base class's answer for a desktop.
    std::optional<int> sdkLevel_;
    std::string deviceModel_ = "Headless";
    std::string operatingSystem_ = "Linux";
};

} // namespace paw::platform
