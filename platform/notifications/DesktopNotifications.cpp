/*
 * Shows due notifications through libnotify and keeps the handle of each one shown under its
 * schedule id, so it can be closed later. Without a successful start in the constructor, present
 * fails at once. The map owns one reference per handle, given up on withdrawal or in the
 * destructor.
 */
#include "platform/notifications/DesktopNotifications.hpp"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

namespace paw::platform {

namespace {
constexpr const char* kAppName = "Pawville";
}

DesktopNotifications::DesktopNotifications(SaveDatabase& database, std::filesystem::path iconFolder)
    : LocalNotifications(database), iconFolder_(std::move(iconFolder)) {
    // An earlier initialisation in the same process is reused.
    ready_ = notify_is_initted() || notify_init(kAppName);
    if (!ready_)
        spdlog::warn("DesktopNotifications: the desktop's notification service could not be reached");
}

DesktopNotifications::~DesktopNotifications() {
    for (auto& [id, n] : open_)
        g_object_unref(G_OBJECT(n));
    if (ready_) notify_uninit();
}

bool DesktopNotifications::present(const Entry& entry) {
    if (!ready_) return false;
    const Notification& n = entry.notification;
    std::string icon;
    if (!n.largeIcon.empty()) {
        const std::filesystem::path file = iconFolder_ / (n.largeIcon + ".png");
        // A missing picture does not stop the notification; it goes out without its icon.
        if (std::filesystem::exists(file)) icon = file.string();
    }
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.text.c_str(), icon.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        spdlog::warn("DesktopNotifications.present: the desktop did not show it: {}",
                     error ? error->message : "no reason given");
        if (error) g_error_free(error);
        g_object_unref(G_OBJECT(shown));
        return false;
    }
    // The reference from notify_notification_new passes to the map here.
    open_[entry.id] = shown;
    return true;
}

void DesktopNotifications::withdraw(std::int64_t id) {
    const auto it = open_.find(id);
    // The schedule outlasts the run, so an id displayed in an earlier one has no handle here.
    if (it == open_.end()) return;
    notify_notification_close(it->second, nullptr);
    g_object_unref(G_OBJECT(it->second));
    open_.erase(it);
}

} // namespace paw::platform
