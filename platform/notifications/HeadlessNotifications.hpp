#pragma once

#include "platform/notifications/LocalNotifications.hpp"

#include <vector>

namespace paw::platform {

// The schedule without a desktop: what fell due is kept for tests to read.
class HeadlessNotifications final : public LocalNotifications {
public:
    using LocalNotifications::LocalNotifications;
    const std::vector<Entry>& shown() const { return shown_; }

protected:
    bool present(const Entry& entry) override {
        shown_.push_back(entry);
        return true;
    }

private:
    std::vector<Entry> shown_;
};

} // namespace paw::platform
