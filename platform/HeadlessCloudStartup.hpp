#pragma once

#include "platform/CloudStartup.hpp"

#include <optional>
#include <vector>

namespace paw::platform {

// Answers with the backend's status once it is known: at once when it is set up front, otherwise
// when the test tells it, which also answers every check that is waiting.
class HeadlessCloudStartup final : public CloudStartup {
public:
    explicit HeadlessCloudStartup(std::optional<Status> status = std::nullopt) : status_(status) {}

    void checkDependencies(Answer answer) override;
    void answer(Status status);

    int checksStarted() const { return checksStarted_; }
    int checksWaiting() const { return static_cast<int>(waiting_.size()); }

private:
    std::optional<Status> status_;
    std::vector<Answer> waiting_;
    int checksStarted_ = 0;
};

} // namespace paw::platform
