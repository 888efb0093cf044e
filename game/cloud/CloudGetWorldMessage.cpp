// The world message: one fetch of its node a day, stored when its version is newer.
#include "game/cloud/CloudGet.hpp"

#include "game/cloud/SponsorKeys.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <array>

namespace paw {

namespace {
constexpr std::string_view kMessageNode = "worldMessage";
constexpr std::array<std::string_view, 4> kLanguages{"USA", "GERMAN", "FRANCE", "MEXICO"};
constexpr std::size_t kMemberNameLength = 7;

// Returns a view into kLanguages and not into the local string, which ends with the call. A
// language outside the list falls back to the first, USA.
std::string_view messageLanguage() {
    const std::string language = CloudGet::getLanguage();
    for (std::string_view known : kLanguages)
        if (known == language) return known;
    return kLanguages.front();
}

// The one member's text of {"<seven letters>":"text"}; none for any other shape, which the fixed
// cuts would store cut up.
std::optional<std::string> messageText(const cloud::Snapshot& child) {
    if (!child.tree().is_object() || child.childrenCount() != 1) return std::nullopt;
    const cloud::Snapshot member = child.children().front();
    const std::string raw = member.rawJson();
    // The size test matters: a lone quote mark would pass as both first and last character, and
    // size() - 2 would wrap around. {"message":"Hi"} passes: the name has seven letters, and the
    // four raw characters of the text are cut to Hi.
    if (member.key().size() != kMemberNameLength || raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
        return std::nullopt;
    return raw.substr(1, raw.size() - 2);
}

// All checks come before the first write, so a refused message leaves the stored one and its
// version as they were. With 7 stored, a server version of 7 or 6 is notNewer, while 8 goes on to
// the text.
int storeNewer(const cloud::Snapshot& node) {
    if (!node.exists() || !node.child("version").exists()) return CloudGet::MessageCodes::missing;
    const std::string raw = node.child("version").rawJson();
    // A number written as a JSON string: its first and last characters cut.
    std::optional<std::int32_t> version;
    if (raw.size() >= 2) version = CloudGet::convertJsonToIntWithoutBrackets(raw.substr(1, raw.size() - 2));
    platform::SaveFile& save = device::saveFile();
    if (!version) {
        spdlog::error("CloudGet.checkForWorldMessage: version {} is not a whole number; nothing stored", raw);
        return CloudGet::MessageCodes::missing;
    }
    if (*version <= save.loadInt(keys::messageVersion)) return CloudGet::MessageCodes::notNewer;
    const cloud::Snapshot child = node.child(messageLanguage());
    const std::optional<std::string> text = messageText(child);
    if (!text) {
        spdlog::error(
            "CloudGet.checkForWorldMessage: the {} text {} is not one member with a {}-letter name; "
            "nothing stored",
            messageLanguage(), child.rawJson(), kMemberNameLength);
        return CloudGet::MessageCodes::missing;
    }
    save.saveInt(keys::messageVersion, *version);
    save.saveInt(keys::haveNewMessage, 1);
    // The two stores keep different forms: the preferences get the whole member object as raw
    // JSON, the save file just the text without its quotes.
    device::preferences().setString(keys::worldMessage, child.rawJson());
    device::preferences().save();
    save.saveString(keys::worldMessage, *text);
    CloudGet::worldMessageString = *text;
    save.saveInt(keys::messageToRead, 1);
    return CloudGet::MessageCodes::stored;
}
} // namespace

void CloudGet::checkForWorldMessage() {
    // A failed read leaves the flag at 0, so a later call asks again.
    if (cloudAppNull || device::saveFile().loadInt(keys::worldMessageChecked) != 0) return;
    device::cloud().read(platform::Cloud::Database::World, std::string(kMessageNode),
                         [](platform::CloudResult result, cloud::Snapshot node) {
                             if (!result.ok()) {
                                 spdlog::warn("CloudGet.checkForWorldMessage: no read ({})", result.error);
                                 return;
                             }
                             storeWorldMessage(node);
                         });
}

// Sets the flag whatever the outcome, a missing or malformed node included: an answered read is
// not repeated while the flag stays set. messageStatus keeps which outcome it was.
void CloudGet::storeWorldMessage(const cloud::Snapshot& node) {
    messageStatus = storeNewer(node);
    device::saveFile().saveInt(keys::worldMessageChecked, 1);
}

// May return a language outside kLanguages, since a stored preference is passed on as it is;
// messageLanguage narrows it for the message.
std::string CloudGet::getLanguage() {
    const std::string language = device::preferences().getString(keys::language);
    return language.empty() ? std::string(kLanguages.front()) : language;
}

} // namespace paw
