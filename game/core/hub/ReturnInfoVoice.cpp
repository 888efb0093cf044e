/*
 * Keeps the speech settings of the pet's voice. The five numbered settings are floats in the
 * preferences, each with a default that depends on which getter is asked. Engine and voice names
 * are strings saved at once, and the mark for changed settings is kept apart in the save file.
 * Setting numbers start at 1 and the arrays at 0, so isSetting must pass before a number is used
 * as an index.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>

namespace paw {

namespace {
// The order fixes what numbers 1 to 5 mean and must match the three default arrays. The names are
// also part of the stored keys, so renaming one loses the values saved under it.
constexpr std::array<std::string_view, 5> kSettingNames{"Speed", "Pitch", "Volume", "Language", "Engine"};
// Read defaults of the stored settings, then the voice's own defaults, then the other system's.
constexpr std::array<float, 5> kReadDefaults{1.2f, 2.5f, 1.0f, 0, 1};
constexpr std::array<float, 5> kVoiceDefaults{1.25f, 2.5f, 0.75f, 0, 1};
constexpr std::array<float, 5> kOtherSystemDefaults{1.3f, 2.0f, 1.0f, 0, 1};
constexpr float kOutOfRange = 1;

bool isSetting(int number) {
    return number >= 1 && number <= static_cast<int>(kSettingNames.size());
}
std::string settingKey(int number) {
    return std::string(keys::voiceSetting) + std::string(kSettingNames[static_cast<size_t>(number - 1)]);
}
float readSetting(int number, const std::array<float, 5>& defaults) {
    if (!isSetting(number)) return kOutOfRange;
    return device::preferences().getFloat(settingKey(number), defaults[static_cast<size_t>(number - 1)]);
}
void saveString(std::string_view key, std::string_view value) {
    device::preferences().setString(key, value);
    device::preferences().save();
}
} // namespace

// A number outside 1 to 5 stores no value, but savedVoice is still set and the preferences are
// still saved.
void ReturnInfo::saveVoiceSettings(int number, float value) {
    if (isSetting(number)) device::preferences().setFloat(settingKey(number), value);
    device::preferences().setInt(keys::savedVoice, 1);
    device::preferences().save();
}

// With getDefault the stored value is not looked at: setting 3 gives 0.75 even after the player
// saved another volume. Without it, setting 3 gives the saved value, or 1.0 if there is none.
float ReturnInfo::getVoiceSettings(int number, bool getDefault) {
    if (!getDefault) return readSetting(number, kReadDefaults);
    return isSetting(number) ? kVoiceDefaults[static_cast<size_t>(number - 1)] : kOutOfRange;
}

// Reads the same keys as getVoiceSettings, so a saved value is shared; only the fallbacks differ,
// such as 2.0 instead of 2.5 for setting 2.
float ReturnInfo::getVoiceSettingsiOS(int number) {
    return readSetting(number, kOtherSystemDefaults);
}

void ReturnInfo::saveAndroidEngineSettings(std::string_view engine) {
    saveString(keys::saveAndroidEngine, engine);
}
std::string ReturnInfo::getAndroidEngineSettings() {
    return device::preferences().getString(keys::saveAndroidEngine);
}
void ReturnInfo::saveVoiceEngineSettingsNEW(std::string_view voice) {
    saveString(keys::savedVoiceNEW, voice);
}
std::string ReturnInfo::getVoiceEngineSettingsNEW() {
    return device::preferences().getString(keys::savedVoiceNEW);
}

void ReturnInfo::setChangedVoiceSettings(bool changed) {
    E3saveInt(keys::voiceChanged, changed ? 1 : 0);
}
bool ReturnInfo::hasChangedVoiceSettings() {
    return E3getInt(keys::voiceChanged, 0) != 0;
}

// No save of its own: the store is saved at pause and quit.
void ReturnInfo::setVoiceOn(bool on) {
    device::preferences().setInt(keys::voiceOn, on ? 1 : 0);
}
// The voice counts as on until setVoiceOn stores 0.
bool ReturnInfo::getVoiceOnOff() {
    return device::preferences().getInt(keys::voiceOn, 1) == 1;
}

} // namespace paw
