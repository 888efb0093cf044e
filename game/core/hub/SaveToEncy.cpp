/*
 * Passes string, float and int values straight to and from the save file, with no checks, no cache
 * and no state of its own.
 */
#include "game/core/hub/SaveToEncy.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

void SaveToEncy::saveString(std::string_view key, std::string_view value) {
    device::saveFile().saveString(key, value);
}
void SaveToEncy::saveFloat(std::string_view key, float value) {
    device::saveFile().saveFloat(key, value);
}
void SaveToEncy::saveInt(std::string_view key, int value) {
    device::saveFile().saveInt(key, value);
}

std::string SaveToEncy::getString(std::string_view key, std::string_view defaultI) {
    return device::saveFile().loadString(key, std::string(defaultI));
}

float SaveToEncy::getFloat(std::string_view key, float defaultI) {
    return device::saveFile().loadFloat(key, defaultI);
}
// The default goes to the load for missing keys as well, unlike E3getInt, which returns 0 for
// those by itself.
int SaveToEncy::getInt(std::string_view key, int defaultI) {
    return device::saveFile().loadInt(key, defaultI);
}

} // namespace paw
