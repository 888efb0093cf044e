/*
 * Takes the ad consent from a status request to a shown form through a chain of callbacks:
 * startConsentCheck asks for the status, a successful answer loads a form if one is available, and
 * the loaded form is kept in consentForm until showConsentForm presents it. Two named timers carry
 * the waiting: one retries showing while no form is ready, the other polls the status until ads
 * are allowed. An error in a callback is logged and ends that chain.
 */
#include "game/ads/networks/AdsNetOne.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <spdlog/spdlog.h>

namespace paw {

using platform::ConsentStatus;

namespace {
constexpr float kFormRetry = 0.25f;
constexpr float kStatusWatch = 1.0f;
constexpr int kAgeOfConsent = 16;
constexpr std::string_view kFormRetryTimer = "showConsentForm";
constexpr std::string_view kWatchTimer = "repeatCheckConsent";
} // namespace

bool CloudGet::consentAllowsAds() {
    const ConsentStatus status = device::consent().status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

bool CloudGet::consentRequired() {
    return device::consent().status() == ConsentStatus::Required;
}

bool CloudGet::isSupposeToCheckConsent() const {
    return !consentAllowsAds();
}

void CloudGet::startConsentCheck() {
    // The tag follows the age the player gave; before any answer the stored age reads grown-up.
    ReturnInfo* hub = ReturnInfo::Instance();
    // With an age of 15 the request is tagged under age, with 16 it is not; without a hub it is
    // not tagged either.
    const bool underAge = hub && hub->getAgeDefined() < kAgeOfConsent;
    device::consent().requestInfoUpdate(underAge,
                                        [self = engine::Ref<CloudGet>(this)](const std::string& error) {
                                            if (self) self->OnConsentInfoUpdated(error);
                                        });
}

void CloudGet::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        spdlog::warn("CloudGet.OnConsentInfoUpdated: {}", error);
        return;
    }
    if (device::consent().isFormAvailable()) LoadForm();
}

void CloudGet::LoadForm() {
    device::consent().loadForm(
        [self = engine::Ref<CloudGet>(this)](platform::ConsentService::Form form, const std::string& error) {
            if (self) self->OnLoadConsentForm(form, error);
        });
}

void CloudGet::OnLoadConsentForm(platform::ConsentService::Form form, const std::string& error) {
    if (!error.empty()) {
        spdlog::warn("CloudGet.OnLoadConsentForm: {}", error);
        return;
    }
    consentForm = form;
    // The form counts as available only while consent is still required, so the form reloaded
    // after an answer does not make it showable again.
    isConsentFormAvaliable = consentRequired();
}

bool CloudGet::showConsentForm() {
    if (!isConsentFormAvaliable || !consentForm) {
        // The pending check keeps repeated calls from stacking up retries; false tells the caller
        // that nothing was shown yet.
        if (!isInvoking(std::string(kFormRetryTimer)))
            invoke(std::string(kFormRetryTimer), kFormRetry, [this] { showConsentForm(); });
        return false;
    }
    cancelInvoke(std::string(kFormRetryTimer));
    // Cancelling first leaves a single status watch running when the form is shown again.
    cancelInvoke(std::string(kWatchTimer));
    invoke(std::string(kWatchTimer), kStatusWatch, [this] { repeatCheckConsent(); });
    device::consent().showForm(consentForm, [self = engine::Ref<CloudGet>(this)](const std::string& error) {
        if (self) self->OnShowForm(error);
    });
    return true;
}

void CloudGet::OnShowForm(const std::string& error) {
    if (!error.empty()) {
        spdlog::warn("CloudGet.OnShowForm: {}", error);
        return;
    }
    LoadForm();
}

// Re-arms itself every second until the status allows ads, so it does not depend on OnShowForm
// reporting success.
void CloudGet::repeatCheckConsent() {
    if (consentAllowsAds()) {
        if (AdsNetOne::instance) AdsNetOne::instance->setAgeRelatedAnlayticsAndAds(true);
        return;
    }
    invoke(std::string(kWatchTimer), kStatusWatch, [this] { repeatCheckConsent(); });
}

void CloudGet::consentLoadOnInternetConnection() {
    // A form already held stops a new request, so repeated calls on reconnecting do no extra work.
    if (!consentForm && isSupposeToCheckConsent()) startConsentCheck();
}

void CloudGet::resetConsentCheck() {
    device::consent().reset();
}

} // namespace paw
