#pragma once

#include "cloud/Answer.hpp"
#include "cloud/NodePath.hpp"
#include "cloud/Snapshot.hpp"
#include "cloud/Store.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace paw::platform {

// Turns the store's ordered change feed into listener events. It keeps what each listener last
// saw (the window of first children, or the whole value); a change at, above or below a listened
// path makes it read the node again and report the difference. A backend only has to serve the
// feed after a sequence number and reads. A read that fails for want of the store is tried again at
// the next feed, so the listener still sees what it missed.
class WindowTracker {
public:
    enum class Kind { ChildAdded, ChildRemoved, Value };
    struct Event {
        std::uint64_t listener = 0;
        Kind kind = Kind::Value;
        cloud::Snapshot snapshot;
    };
    // The node as the listener's owner may read it, only its first `limit` children when that is not
    // 0, or why not.
    using Reader =
        std::function<cloud::Answer<cloud::Tree>(cloud::Database, const cloud::NodePath&, int limit)>;

    // limit 0: a value listener.
    void attach(std::uint64_t id, cloud::Database db, cloud::NodePath path, int limit, const cloud::Tree& now,
                std::vector<Event>& out);
    void detach(std::uint64_t id) { listeners_.erase(id); }
    void feed(const std::vector<cloud::Change>& changes, const Reader& read, std::vector<Event>& out);
    // Some listener's last read failed: the next feed reads it again even with no change.
    bool rereadWaiting() const;

private:
    struct Listener {
        cloud::Database db = cloud::Database::Main;
        cloud::NodePath path;
        int limit = 0;
        std::vector<cloud::Snapshot> window;
        cloud::Tree value;
        bool reread = false;
    };
    void refresh(std::uint64_t id, Listener& l, const cloud::Tree& now, std::vector<Event>& out);

    std::map<std::uint64_t, Listener> listeners_;
};

} // namespace paw::platform
