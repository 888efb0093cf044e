/*
 * Compares what a listener saw last with what its node holds now, and appends the difference to
 * the caller's event list. attach() reports the starting state and stores it; feed() picks the
 * listeners that the changes touch, reads their nodes through the caller's reader and passes each
 * successful read to refresh(). Nothing here locks, so calls must not overlap.
 */
#include "platform/cloud/WindowTracker.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace paw::platform {

namespace {

// In the database's order. The children are sorted as they stand rather than looked up by key one
// by one, which a node of hundreds (a player's friends) would pay for quadratically.
std::vector<cloud::Snapshot> firstChildren(const cloud::Tree& node, int limit) {
    // A node that is missing or holds a plain value has no children, so its window becomes empty.
    if (!node.is_object()) return {};
    std::vector<const cloud::Tree::object_t::value_type*> children;
    children.reserve(node.size());
    for (const auto& child : node.get_ref<const cloud::Tree::object_t&>())
        children.push_back(&child);
    const auto kept = std::min(children.size(), static_cast<std::size_t>(std::max(limit, 0)));
    // Orders just the part that is kept: with 300 children and a limit of 20, the other 280 stay
    // unsorted behind them. Sorting pointers avoids copying the subtrees.
    std::partial_sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(kept), children.end(),
                      [](const auto* a, const auto* b) { return cloud::keyLess(a->first, b->first); });
    std::vector<cloud::Snapshot> window;
    window.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        window.emplace_back(children[i]->first, children[i]->second);
    return window;
}

// The views point into the window's own keys, so the window must stay alive and unchanged while
// the set is in use.
std::unordered_set<std::string_view> keysOf(const std::vector<cloud::Snapshot>& window) {
    std::unordered_set<std::string_view> keys;
    keys.reserve(window.size());
    for (const cloud::Snapshot& s : window)
        keys.insert(s.key());
    return keys;
}

} // namespace

void WindowTracker::attach(std::uint64_t id, cloud::Database db, cloud::NodePath path, int limit,
                           const cloud::Tree& now, std::vector<Event>& out) {
    // An id already in use has its listener overwritten rather than a second one added.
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
        // A failed read leaves the stored state as it was, so the next successful one reports
        // everything missed in between.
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

// With limit 2 and a window of a and c, a new child b gives ChildRemoved for c and then ChildAdded
// for b. A child that keeps its place but changes its value gives no event, as only keys are
// compared.
void WindowTracker::refresh(std::uint64_t id, Listener& l, const cloud::Tree& now, std::vector<Event>& out) {
    if (l.limit == 0) {
        if (now == l.value) return;
        l.value = now;
        out.push_back({id, Kind::Value, cloud::Snapshot(l.path.isRoot() ? "" : l.path.keys.back(), now)});
        return;
    }
    std::vector<cloud::Snapshot> window = firstChildren(now, l.limit);
    const std::unordered_set<std::string_view> kept = keysOf(window), seen = keysOf(l.window);
    for (const cloud::Snapshot& old : l.window)
        if (!kept.contains(old.key())) out.push_back({id, Kind::ChildRemoved, old});
    for (const cloud::Snapshot& child : window)
        if (!seen.contains(child.key())) out.push_back({id, Kind::ChildAdded, child});
    // Must come last: the loops above read the old window, and the key set made from it points
    // into it.
    l.window = std::move(window);
}

} // namespace paw::platform
