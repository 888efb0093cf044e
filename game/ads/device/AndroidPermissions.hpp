#pragma once

#include <string_view>

// The runtime permissions the game asks for: the microphone to talk to the pet and storage.
namespace paw::AndroidPermissions {

inline constexpr std::string_view microphone = "android.permission.RECORD_AUDIO";
inline constexpr std::string_view storage = "android.permission.WRITE_EXTERNAL_STORAGE";

// Whether the microphone is granted; asks nothing.
bool getMicPermissionBoolOnly();
// True when granted; otherwise asks the player and returns false (the answer comes later).
bool getMicPermission();
bool getStoragePermission();

} // namespace paw::AndroidPermissions
