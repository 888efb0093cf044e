#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

class SaveDatabase;

// Reminders the game leaves on the device, shown when they fall due. The schedule lives in the
// save database, so it outlasts the run; a backend only shows and withdraws what fell due.
class LocalNotifications {
public:
    enum class Visibility { Private, Public, Secret };

    struct Channel {
        std::string id, name, description;
        int importance = 3; // 3: the default
        bool vibration = true;
        Visibility lockScreen = Visibility::Public;
        bool lights = false, badge = false, bypassDoNotDisturb = false;
    };

    struct Notification {
        std::string channel, title, text;
        std::int64_t fireUtcMilliseconds = 0;
        std::string largeIcon; // a picture of the packaged assets, by name
        bool cancelOnTap = true;
        std::string group;
        bool groupSummary = false;
    };

    struct Entry {
        std::int64_t id = 0;
        Notification notification;
        bool displayed = false;
    };

    explicit LocalNotifications(SaveDatabase& database);
    virtual ~LocalNotifications() = default;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    void registerChannel(const Channel& channel);
    void deleteChannel(std::string_view id);
    std::optional<Channel> channel(std::string_view id) const;
    // Schedules one notification; its id, 0 when it could not be saved (logged).
    std::int64_t send(const Notification& notification);
    void cancelAllDisplayed();
    void cancelAllScheduled();
    void cancelAll();

    // A reminder is shown up to this long after its time. An older one fell due while the game was
    // closed: it is dropped as if the device had shown it then, so a morning start never shows
    // last evening's routine.
    static constexpr std::int64_t showGraceMilliseconds = 30 * 60 * 1000;

    // Shows every scheduled notification whose time has come within the grace (once each).
    void tick(std::int64_t nowUtcMilliseconds);

    // Waiting and displayed, in order of fire time.
    std::vector<Entry> entries() const;
    std::vector<Entry> scheduled() const;
    std::vector<Entry> displayed() const;

protected:
    // The backend shows it; false (and the reason logged) when it could not, which is never fatal.
    virtual bool present(const Entry& entry) = 0;
    virtual void withdraw(std::int64_t /*id*/) {}

private:
    // `where` is our own text; a value it needs is bound as ?1.
    std::vector<Entry> select(std::string_view where, std::optional<std::int64_t> bound = std::nullopt) const;
    SaveDatabase& database_;
};

} // namespace paw::platform
