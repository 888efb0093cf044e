#pragma once

#include "platform/ads/AdScript.hpp"
#include "platform/ads/ConsentService.hpp"

#include <filesystem>

namespace paw::platform {

class AdScreen;

// Our own consent form. Where consent is required the form is offered; the player's answer is
// kept in a small file, so it lasts between runs. Accepting gives consent; declining leaves it
// required.
class SimulatedConsent final : public ConsentService {
public:
    SimulatedConsent(AdScreen& screen, std::filesystem::path answerFile);
    void setScreen(AdScreen& screen) { screen_ = &screen; }
    AdScript& script() { return script_; }

    void setRequired(bool required) { required_ = required; }
    void setScriptedAccept(bool accept) { scriptedAccept_ = accept; }
    void setUpdateFails(bool fails) { updateFails_ = fails; }
    void setLoadFails(bool fails) { loadFails_ = fails; }

    void requestInfoUpdate(bool tagForUnderAgeOfConsent,
                           std::function<void(const std::string& error)> done) override;
    bool isFormAvailable() const override { return updated_ && required_; }
    void loadForm(std::function<void(Form form, const std::string& error)> done) override;
    void showForm(Form form, std::function<void(const std::string& error)> dismissed) override;
    ConsentStatus status() const override;
    void reset() override;

private:
    AdScreen* screen_;
    std::filesystem::path answerFile_;
    AdScript script_;
    bool required_ = false;
    bool scriptedAccept_ = true;
    bool updateFails_ = false;
    bool loadFails_ = false;
    bool updated_ = false;
    bool accepted_ = false;
    Form lastForm_ = 0;
};

} // namespace paw::platform
