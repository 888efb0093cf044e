/*
 * Simulates a consent service whose answer survives restarts in a one-word file. The expected
 * order is requestInfoUpdate, loadForm, showForm: a form is available only after a successful
 * update and where consent is required. Results are posted to the main thread, and the status is
 * worked out on demand from the three flags for required, updated and accepted.
 */
#include "platform/ads/SimulatedConsent.hpp"

#include "platform/ads/AdScreen.hpp"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <string_view>

namespace paw::platform {

namespace {
constexpr std::string_view kAccepted = "accepted";
constexpr std::string_view kDeclined = "declined";
} // namespace

SimulatedConsent::SimulatedConsent(AdScreen& screen, std::filesystem::path answerFile)
    : screen_(&screen), answerFile_(std::move(answerFile)) {
    std::ifstream in(answerFile_);
    std::string answer;
    // A missing or empty file, or any other word, counts as not accepted, so a stored refusal
    // reads the same as no answer.
    accepted_ = in >> answer && answer == kAccepted;
}

void SimulatedConsent::requestInfoUpdate(bool tagForUnderAgeOfConsent,
                                         std::function<void(const std::string& error)> done) {
    script_.record(fmt::format("update underAge={}", tagForUnderAgeOfConsent ? 1 : 0));
    const std::string error = !script_.online() ? "offline" : updateFails_ ? "update failed" : "";
    // A later failed update does not clear this flag; only reset() does.
    if (error.empty()) updated_ = true;
    postToMainThread([done = std::move(done), error] { done(error); });
}

void SimulatedConsent::loadForm(std::function<void(Form form, const std::string& error)> done) {
    script_.record("loadForm");
    const bool fails = loadFails_ || !isFormAvailable();
    // Form ids start at 1, and 0 goes with an error. Only the newest id can be shown, so loading a
    // second form makes the first one stale.
    const Form form = fails ? 0 : ++lastForm_;
    postToMainThread([done = std::move(done), form, fails] { done(form, fails ? "no form" : ""); });
}

void SimulatedConsent::showForm(Form form, std::function<void(const std::string& error)> dismissed) {
    script_.record("showForm");
    if (form == 0 || form != lastForm_) {
        postToMainThread([dismissed = std::move(dismissed)] { dismissed("no such form"); });
        return;
    }
    screen_->showConsentForm(scriptedAccept_, [this, dismissed = std::move(dismissed)](bool accept) {
        // Set before the file is written, so status() follows the answer in this run even when it
        // cannot be saved.
        accepted_ = accept;
        std::ofstream out(answerFile_, std::ios::trunc);
        out << (accept ? kAccepted : kDeclined) << '\n';
        if (!out)
            spdlog::error("SimulatedConsent.showForm: cannot keep the answer in {}", answerFile_.string());
        script_.record(accept ? "answer accept" : "answer decline");
        postToMainThread([dismissed] { dismissed(""); });
    });
}

ConsentStatus SimulatedConsent::status() const {
    // The stored answer is known from the start, as a real service keeps it between runs.
    if (required_ || !updated_) {
        if (accepted_) return ConsentStatus::Obtained;
        return updated_ ? ConsentStatus::Required : ConsentStatus::Unknown;
    }
    return ConsentStatus::NotRequired;
}

void SimulatedConsent::reset() {
    script_.record("reset");
    std::error_code ec;
    // The error_code overload does not throw, and a file that was never written is no error.
    std::filesystem::remove(answerFile_, ec);
    updated_ = false;
    accepted_ = false;
}

} // namespace paw::platform
