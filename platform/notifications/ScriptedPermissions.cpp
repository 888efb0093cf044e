/*
 * Queues permission requests with their callbacks until answerRequests settles them all with one
 * answer. States change through that answer or directly through set.
 */
#include "platform/notifications/ScriptedPermissions.hpp"

#include <utility>

namespace paw::platform {

bool ScriptedPermissions::granted(std::string_view permission) const {
    auto it = states_.find(permission);
    return it == states_.end() || it->second;
}

void ScriptedPermissions::request(std::string_view permission, std::function<void(bool granted)> answered) {
    // Counts every request, answered or not; the count is never reset.
    ++requests_[std::string(permission)];
    waiting_.push_back({std::string(permission), std::move(answered)});
}

void ScriptedPermissions::set(std::string_view permission, bool granted) {
    states_.insert_or_assign(std::string(permission), granted);
}

void ScriptedPermissions::answerRequests(bool grant) {
    // An answer may ask again; those wait for the next answer.
    std::vector<Waiting> answering = std::move(waiting_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    waiting_.clear();
    for (Waiting& w : answering) {
        set(w.permission, grant);
        // The state is already set, so a callback that checks granted sees the new answer.
        if (w.answered) w.answered(grant);
    }
}

int ScriptedPermissions::requestsOf(std::string_view permission) const {
    auto it = requests_.find(permission);
    return it == requests_.end() ? 0 : it->second;
}

} // namespace paw::platform
