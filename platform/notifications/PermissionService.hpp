#pragma once

#include <functional>
#include <string_view>

namespace paw::platform {

// The system's runtime permissions, by their identifiers. A request asks the player; the answer
// comes later, on the main thread.
class PermissionService {
public:
    virtual ~PermissionService() = default;
    virtual bool granted(std::string_view permission) const = 0;
    virtual void request(std::string_view permission, std::function<void(bool granted)> answered) = 0;
};

} // namespace paw::platform
