#include "platform/HeadlessCloudStartup.hpp"

#include <utility>

namespace paw::platform {

void HeadlessCloudStartup::checkDependencies(Answer answer) {
    ++checksStarted_;
    if (status_)
        answer(*status_);
    else
        waiting_.push_back(std::move(answer));
}

void HeadlessCloudStartup::answer(Status status) {
    status_ = status;
    // An answer may start another check: it is answered at once, not in this loop.
    auto waiting = std::exchange(waiting_, {});
    for (Answer& a : waiting)
        a(status);
}

} // namespace paw::platform
