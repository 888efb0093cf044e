#include "platform/cloud/WindowTracker.hpp"

#include <algorithm>

namespace paw::platform {

namespace {

std::vector<cloud::Snapshot> firstChildren(const cloud::Tree& node, int limit) {
    std::vector<cloud::Snapshot> all = cloud::Snapshot({}, node).children();
    if (static_cast<int>(all.size()) > limit) all.resize(static_cast<std::size_t>(limit));
    return all;
}

bool holds(const std::vector<cloud::Snapshot>& window, const std::string& key) {
    return std::any_of(window.begin(), window.end(),
                       [&](const cloud::Snapshot& s) { return s.key() == key; });
}

} // namespace

void WindowTracker::attach(std::uint64_t id, cloud::Database db, cloud::NodePath path, int limit,
                           const cloud::Tree& now, std::vector<Event>& out) {
    Listener& l = listeners_[id];
    l.db = db;
    l.path = std::move(path);
    l.limit = limit;
    if (limit > 0) {
        l.window = firstChildren(now, limit);
        for (const cloud::Snapshot& child : l.window)
            out.push_back({id, Kind::ChildAdded, child});
    } else {
        l.value = now;
        out.push_back({id, Kind::Value, cloud::Snapshot(l.path.isRoot() ? "" : l.path.keys.back(), now)});
    }
}

void WindowTracker::feed(const std::vector<cloud::Change>& changes, const Reader& read,
                         std::vector<Event>& out) {
    // Named, not bound: clang before 16 lets no lambda capture a structured binding.
    for (auto& entry : listeners_) {
        const std::uint64_t id = entry.first;
        Listener& l = entry.second;
        const bool touched = std::any_of(changes.begin(), changes.end(), [&](const cloud::Change& c) {
            return c.database == l.db && (c.path.contains(l.path) || l.path.contains(c.path));
        });
        if (!touched && !l.reread) continue;
        cloud::Answer<cloud::Tree> now = read(l.db, l.path, l.limit);
        // A refusal stays one; only a store that was not there is asked again.
        l.reread = !now.ok() && now.failure.kind == cloud::FailureKind::Unavailable;
        if (now.ok()) refresh(id, l, *now.value, out);
    }
}

bool WindowTracker::rereadWaiting() const {
    return std::any_of(listeners_.begin(), listeners_.end(), [](const auto& entry) { return entry.second.reread; });
}

void WindowTracker::refresh(std::uint64_t id, Listener& l, const cloud::Tree& now, std::vector<Event>& out) {
    if (l.limit == 0) {
        if (now == l.value) return;
        l.value = now;
        out.push_back({id, Kind::Value, cloud::Snapshot(l.path.isRoot() ? "" : l.path.keys.back(), now)});
        return;
    }
    std::vector<cloud::Snapshot> window = firstChildren(now, l.limit);
    for (const cloud::Snapshot& old : l.window)
        if (!holds(window, old.key())) out.push_back({id, Kind::ChildRemoved, old});
    for (const cloud::Snapshot& child : window)
        if (!holds(l.window, child.key())) out.push_back({id, Kind::ChildAdded, child});
    l.window = std::move(window);
}

} // namespace paw::platform
