#pragma once

#include "platform/ads/SurveyService.hpp"

#include <functional>
#include <string>

namespace paw::platform {

// Our own survey service: one question, answered with Done. The window shows it while one
// waits; headless the test finishes it.
class SimulatedSurvey final : public SurveyService {
public:
    static constexpr const char* question = "How much do you love your pet?";

    void requestSurvey(std::function<void()> completed) override;

    bool waiting() const { return static_cast<bool>(completed_); }
    int requests() const { return requests_; }
    // The player's Done: the waiting survey counts as completed.
    void complete();
    // Closed without an answer.
    void dismiss() { completed_ = nullptr; }

private:
    std::function<void()> completed_;
    int requests_ = 0;
};

} // namespace paw::platform
