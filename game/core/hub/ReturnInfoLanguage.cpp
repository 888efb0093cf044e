/*
 * Stores the chosen language in both stores, reads it back with "USA" as the default, and maps the
 * device's language to a game code for a first start.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>
#include <utility>

namespace paw {

void ReturnInfo::saveDefaultLanguage(std::string_view LanguageIs) {
    E3saveString(keys::language, LanguageIs);
    device::preferences().setString(keys::language, LanguageIs);
}

// Refreshes getLanguageInfo on each call; the default fills that field without being saved.
std::string ReturnInfo::returnLanguage() {
    getLanguageInfo = E3getString(keys::language);
    if (getLanguageInfo->empty()) getLanguageInfo = "USA";
    return getLanguageInfo;
}

std::string ReturnInfo::returnLanguageFirstTimeDevice() {
    // Tested in this order; every other device language plays in English.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> codes{
        {{"en", "USA"}, {"fr", "FRANCE"}, {"es", "MEXICO"}, {"de", "GERMAN"}}};
    const std::string deviceLanguage = device::info().language();
    // The match is exact, so a code with a region, such as "fr-CA", would end up as "USA".
    for (const auto& [language, code] : codes)
        if (deviceLanguage == language) return std::string(code);
    return "USA";
}

} // namespace paw
