#pragma once

namespace paw {

// The microphone permission.
class AndroidPermissions {
public:
    // Granted on the desktop; a test may deny it.
    static inline bool micGranted = true;
    // How often the system was asked, for tests of who asks.
    static inline int micRequests = 0;

    // TODO(ads): not built yet
    static bool getMicPermission() {
        if (!micGranted) ++micRequests;
        return micGranted;
    }
    // TODO(ads): not built yet
    static bool getMicPermissionBoolOnly() { return micGranted; }
};

} // namespace paw
