#pragma once

#include "platform/notifications/LocalNotifications.hpp"

#include <filesystem>
#include <map>

typedef struct _NotifyNotification NotifyNotification;

namespace paw::platform {

// Due notifications go to the desktop's notification service. Without one (no daemon, as under
// Xvfb) each failure is logged and the game goes on.
class DesktopNotifications final : public LocalNotifications {
public:
    DesktopNotifications(SaveDatabase& database, std::filesystem::path iconFolder);
    ~DesktopNotifications() override;

protected:
    bool present(const Entry& entry) override;
    void withdraw(std::int64_t id) override;

private:
    std::filesystem::path iconFolder_;
    bool ready_ = false;
    std::map<std::int64_t, NotifyNotification*> open_;
};

} // namespace paw::platform
