#pragma once

#include "platform/notifications/PermissionService.hpp"

#include <map>
#include <string>
#include <vector>

namespace paw::platform {

// Permissions whose state and answers the test sets. Everything is granted until a test says
// otherwise; a request waits until the test answers it, as a player's would.
class ScriptedPermissions final : public PermissionService {
public:
    bool granted(std::string_view permission) const override;
    void request(std::string_view permission, std::function<void(bool granted)> answered) override;

    // The state now, as the system settings would change it, with no answer to anyone.
    void set(std::string_view permission, bool granted);
    // Answers every waiting request, and the state follows the answer.
    void answerRequests(bool grant);
    int waitingRequests() const { return static_cast<int>(waiting_.size()); }
    int requestsOf(std::string_view permission) const;

private:
    struct Waiting {
        std::string permission;
        std::function<void(bool)> answered;
    };
    std::map<std::string, bool, std::less<>> states_;
    std::map<std::string, int, std::less<>> requests_;
    std::vector<Waiting> waiting_;
};

} // namespace paw::platform
