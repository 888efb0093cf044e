#pragma once

#include <functional>
#include <string>

namespace paw::platform {

// The store's in-app review: a request for a review flow, then the flow launched with it. An
// empty error is success.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    // False when the request could not even be made; `done` is then never called.
    virtual bool requestReviewFlow(std::function<void(const std::string& error)> done) = 0;
    virtual void launchReviewFlow() = 0;
};

} // namespace paw::platform
