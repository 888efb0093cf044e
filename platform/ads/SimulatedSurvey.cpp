/*
 * Keeps one waiting survey as its callback; a new request replaces the old one.
 */
#include "platform/ads/SimulatedSurvey.hpp"

#include <utility>

namespace paw::platform {

void SimulatedSurvey::requestSurvey(std::function<void()> completed) {
    ++requests_;
    completed_ = std::move(completed);
}

void SimulatedSurvey::complete() {
    // Emptied before the call, so the callback may request another survey.
    if (auto done = std::exchange(completed_, nullptr)) done();
}

} // namespace paw::platform
