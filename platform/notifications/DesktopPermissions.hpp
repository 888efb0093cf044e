#pragma once

#include "platform/notifications/PermissionService.hpp"

namespace paw::platform {

// The desktop asks nothing: the microphone and the files are the user's own.
class DesktopPermissions final : public PermissionService {
public:
    bool granted(std::string_view) const override { return true; }
    void request(std::string_view, std::function<void(bool granted)> answered) override {
        if (answered) answered(true);
    }
};

} // namespace paw::platform
