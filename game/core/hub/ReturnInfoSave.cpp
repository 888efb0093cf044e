/*
 * Gives the hub typed access to the save file. Each call asks for the file again and keeps no
 * state of its own, so a value written by one accessor is read back from the file by the next. The
 * key alone picks the entry, so a key should be read with the type it was saved as.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <algorithm>
#include <limits>

namespace paw {

int ReturnInfo::E3getInt(std::string_view key, int defaultReturn) {
    auto& save = device::saveFile();
    // A key that does not exist ends here with 0; defaultReturn goes along only with the load of
    // an existing key.
    if (!save.exists(key)) return 0;
    return save.loadInt(key, defaultReturn);
}

void ReturnInfo::E3saveInt(std::string_view key, int value) {
    device::saveFile().saveInt(key, value);
}

std::int64_t ReturnInfo::E3getLong(std::string_view key) {
    return device::saveFile().loadLong(key, 12);
}

void ReturnInfo::E3saveLong(std::string_view key, std::int64_t value) {
    device::saveFile().saveLong(key, value);
}

std::string ReturnInfo::E3getString(std::string_view key) {
    return device::saveFile().loadString(key);
}

void ReturnInfo::E3saveString(std::string_view key, std::string_view value) {
    device::saveFile().saveString(key, value);
}

float ReturnInfo::E3getFloat(std::string_view key) {
    return device::saveFile().loadFloat(key, 0.0f);
}

void ReturnInfo::E3saveFloat(std::string_view key, float value) {
    device::saveFile().saveFloat(key, value);
}

ReturnInfo::FloatArray ReturnInfo::E3getFloatArray(std::string_view key) {
    return device::saveFile().loadFloatArray(key, FloatArray{0.0f});
}

ReturnInfo::IntList ReturnInfo::E3getSimpleList(std::string_view key) {
    return device::saveFile().loadIntList(key);
}

// Reads, adds and writes back, so a missing counter starts from 0. The sum is made in 64 bits
// before the clamp: 2147483640 plus 10 is stored as 2147483647.
void ReturnInfo::iterateAndSaveInt(std::string_view key, int iterationValue) {
    // A damaged counter near the int limits must not overflow: it stops at the limit.
    const std::int64_t sum = std::int64_t{E3getInt(key, 0)} + iterationValue;
    E3saveInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max())));
}

} // namespace paw
