/*
 * Loads the privacy policy of the current language from the assets and shows it one page at a time
 * in a single label. setOnStartRead reads the whole file into setTextContentBIGsave; turning a
 * page only cuts another part out of that string. Page lengths are counted in UTF-8 characters and
 * then turned into byte offsets for the cut.
 */
#include "game/ads/gate/privacyPolicyLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace paw {

namespace {
constexpr std::string_view kFolder = "Privacy";
// English must stay first, because resourceFor falls back to the front entry; a new language also
// needs its text file in the folder above.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kResources{{
    {"USA", "english_privacy"},
    {"GERMAN", "german_privacy"},
    {"FRANCE", "france_privacy"},
    {"MEXICO", "mexico_privacy"},
}};

// UTF-8 continuation bytes have the top bits 10. The letter é is C3 A9: C3 masked gives C0 and
// starts a character, A9 masked gives 80 and continues it.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset of character `index` of UTF-8 text, so a page never splits a letter.
size_t byteOfCharacter(std::string_view text, size_t index) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at) {
        if (isContinuation(text[at])) continue;
        // For index 1 in "éa", byte 0 is character 0, byte 1 is skipped, and byte 2 is returned.
        if (seen++ == index) return at;
    }
    // An index at or past the character count gives the end of the text, which substr accepts as a
    // start and turns into an empty part.
    return text.size();
}

size_t characterCount(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        n += !isContinuation(c);
    return n;
}

std::string readResource(std::string_view name) {
    const auto path = device::assetsFolder() / kFolder / (std::string(name) + ".txt");
    std::ifstream in(path, std::ios::binary);
    // An unreadable file is logged and gives an empty text, so page 1 then shows only the
    // introduction.
    if (!in) {
        spdlog::error("privacyPolicyLogic.setOnStartRead: cannot read '{}'", path.string());
        return {};
    }
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}
} // namespace

std::string_view privacyPolicyLogic::resourceFor(std::string_view language) {
    for (const auto& [code, name] : kResources)
        if (code == language) return name;
    return kResources.front().second;
}

std::string privacyPolicyLogic::pagePart(std::string_view text, int page) {
    // The division rounds down and the last page takes the remainder: 83 characters give parts of
    // 10, so pages 1 to 7 hold 10 each and page 8 runs from character 70 with 13. With fewer than
    // 8 characters the part is 0 and everything lands on page 8.
    const size_t part = characterCount(text) / pageCount;
    // Pages below 1 count as the first, which also keeps a negative number out of the unsigned
    // cast.
    const size_t from = page <= 1 ? 0 : static_cast<size_t>(page - 1) * part;
    const size_t begin = byteOfCharacter(text, from);
    if (page >= pageCount) return std::string(text.substr(begin));
    return std::string(text.substr(begin, byteOfCharacter(text, from + part) - begin));
}

void privacyPolicyLogic::setOnStartRead() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        languageIs = hub->returnLanguage();
        if (titlePrivacy && hub->languageClassExtra)
            titlePrivacy->setText(std::string(hub->languageClassExtra->privacytitle(languageIs)));
        if (fullPrivacyPolicy && hub->languagechangeclass)
            fullPrivacyPolicy->setText(std::string(hub->languagechangeclass->fullPrivacyPolicy(languageIs)));
    }
    // Chosen after the hub block, since it depends on the language set there.
    readPath = resourceFor(languageIs);
    setTextContentBIGsave = readResource(readPath);
    stringHandleAndSetPageText(countPage);
}

void privacyPolicyLogic::stringHandleAndSetPageText(int page) {
    ReturnInfo* hub = ReturnInfo::Instance();
    setTextContent =
        hub && hub->languageClassExtra ? std::string(hub->languageClassExtra->policytextis(languageIs)) : "";
    const std::string part = pagePart(setTextContentBIGsave, page);
    const bool first = page <= 1;
    if (PrivacyContent) PrivacyContent->setActive(first);
    // The introduction goes above the policy text on page 1 only; later pages show their part
    // alone.
    if (testTexter) testTexter->setText(first ? setTextContent + "\n\n" + part : part);
}

void privacyPolicyLogic::onclickNextPage() {
    // Wraps around: after page 8 comes page 1 again.
    countPage = countPage >= pageCount ? 1 : countPage + 1;
    stringHandleAndSetPageText(countPage);
}

void privacyPolicyLogic::activatePolicyWindow() {
    if (windowPolicy) windowPolicy->setActive(true);
}

void privacyPolicyLogic::openOnlinePolicy() {
    device::openLink(onlinePolicy);
}

} // namespace paw
