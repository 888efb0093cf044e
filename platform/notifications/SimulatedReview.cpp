/*
 * Answers a review request with the stored text before the call itself returns.
 */
#include "platform/notifications/SimulatedReview.hpp"

namespace paw::platform {

bool SimulatedReview::requestReviewFlow(std::function<void(const std::string& error)> done) {
    // A request that cannot be made is not counted.
    if (requestFails_) return false;
    ++requests_;
    if (done) done(answer_);
    return true;
}

} // namespace paw::platform
