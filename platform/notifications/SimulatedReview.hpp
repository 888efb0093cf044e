#pragma once

#include "platform/notifications/ReviewService.hpp"

#include <string>

namespace paw::platform {

// Our own review request, answered at once. The desktop has no review flow, so there every
// request ends with `noReviewFlow`; tests set the answer.
class SimulatedReview final : public ReviewService {
public:
    static constexpr const char* noReviewFlow = "no in-app review on this device";

    explicit SimulatedReview(std::string answer = noReviewFlow) : answer_(std::move(answer)) {}
    // The error every request ends with; empty: the flow is granted.
    void setAnswer(std::string error) { answer_ = std::move(error); }
    void setRequestFails(bool fails) { requestFails_ = fails; }

    bool requestReviewFlow(std::function<void(const std::string& error)> done) override;
    void launchReviewFlow() override { ++launches_; }

    int requests() const { return requests_; }
    int launches() const { return launches_; }

private:
    std::string answer_;
    bool requestFails_ = false;
    int requests_ = 0;
    int launches_ = 0;
};

} // namespace paw::platform
