// The sponsor's visit data: the version listener, the fetch of the shared content, the two
// pictures' downloads and the readiness check.
#include "game/cloud/CloudGet.hpp"

#include "game/cloud/SponsorKeys.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/window/PictureSprites.hpp"
#include "platform/window/Screenshot.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>

namespace paw {

namespace {
constexpr std::string_view kVersionPath = "sponsorshipA/version";

// Both sides trimmed: the stored version has lost its quotes, the server's has them.
bool sameVersion(const std::string& serverRaw) {
    return CloudGet::removeQoutationMarks(serverRaw) ==
           device::saveFile().loadString(keys::sponsorshipVersion);
}

// A stored text: the raw JSON with its quotes trimmed; nothing for a missing child.
std::string storedText(const cloud::Snapshot& child) {
    return child.exists() ? CloudGet::removeQoutationMarks(child.rawJson()) : std::string();
}

// Gives no value when the trimmed text is not a whole number, so the caller can refuse the update;
// a quoted "24" gives 24.
std::optional<int> textSize(const cloud::Snapshot& child) {
    return CloudGet::convertJsonToIntWithoutBrackets(CloudGet::removeQoutationMarks(child.rawJson()));
}

// Decodes the whole picture just to learn whether it can be read, then drops the result: a file
// can exist and still fail here.
bool pictureDecodes(const std::string& path) {
    std::string error;
    if (platform::Screenshot::load(path, error)) return true;
    spdlog::warn("CloudGet.sponsorshipIsPrepared: '{}' does not decode: {}", path, error);
    return false;
}
} // namespace

// The flag becomes 1 at the end of a store in checkSponsorships, so a check that stops earlier
// leaves it at 0 and the next call here checks again.
void CloudGet::checkSponsorshipDelayed() {
    if (device::saveFile().loadInt(keys::checkedSponsorOnGameStart) == 0) checkSponsorships(true);
    if (!listenersAdedSponsorshipVersion) setSponsorshipVersionListener();
}

// May be called again: the old listener is removed before its id is overwritten, as it could not
// be removed afterwards and a change would be handled twice. The callback holds `this`, so this
// object has to outlive the listener.
void CloudGet::setSponsorshipVersionListener() {
    if (cloudAppNull) return;
    if (listenersAdedSponsorshipVersion) device::cloud().removeListener(sponsorshipVersionListener);
    sponsorshipVersionListener = device::cloud().listenValue(
        platform::Cloud::Database::World, std::string(kVersionPath),
        [this](const cloud::Snapshot& version) { onSponsorshipVersionChanged(version); });
    listenersAdedSponsorshipVersion = true;
}

// Any difference from the stored version starts a fetch, not just a higher number: with 5 stored,
// a server version of 4 does too. checkSponsorships compares again on what it reads.
void CloudGet::onSponsorshipVersionChanged(const cloud::Snapshot& version) {
    if (!version.exists()) return;
    if (!sameVersion(version.rawJson())) checkSponsorships(true);
}

void CloudGet::checkSponsorships(bool setImageNowCall) {
    if (cloudAppNull) return;
    // The empty path reads from the database root, and the sponsor's node is picked out of the
    // reply. Every write waits in the callback until the last early return is passed.
    device::cloud().read(
        platform::Cloud::Database::World, "",
        [this, setImageNowCall](platform::CloudResult result, cloud::Snapshot root) {
            if (!result.ok()) {
                spdlog::warn("CloudGet.checkSponsorships: no read ({})", result.error);
                return;
            }
            const cloud::Snapshot node = root.child(sponsorshipNode);
            const std::string version = node.child("version").rawJson();
            // Version 0 stands for no sponsor: nothing is written and the fields of an earlier one
            // stay. sponsorshipIsPrepared treats a stored 0 the same way.
            if (!node.child("version").exists() || sameVersion(version) ||
                removeQoutationMarks(version) == "0")
                return;
            const auto minSize = textSize(node.child("textMinSize"));
            const auto maxSize = textSize(node.child("textMaxSize"));
            // Checked before anything is written: a bad update leaves the claim as it was.
            if (!minSize || !maxSize) {
                // The version is not saved either, so the next check takes up this node again.
                spdlog::error("CloudGet.checkSponsorships: text sizes {} and {} are not whole "
                              "numbers; the sponsorship is not stored",
                              node.child("textMinSize").rawJson(), node.child("textMaxSize").rawJson());
                return;
            }
            platform::SaveFile& save = device::saveFile();
            // The claim belongs to one version: storing a new one clears it, so a 1 from the
            // earlier sponsor does not carry over.
            setSponsorshipClaimedA(0);
            save.saveString(keys::sponsorshipDogtext, storedText(node.child("dogtext")));
            save.saveString(keys::sponsorshipText, storedText(node.child("text")));
            save.saveString(keys::sponsorshipUrl, storedText(node.child("url")));
            save.saveString(keys::sponsorshipVersion, removeQoutationMarks(version));
            save.saveInt(keys::sponsorshipMinTextSize, *minSize);
            save.saveInt(keys::sponsorshipMaxTextSize, *maxSize);
            // The logo's download carries setImageNowCall; the second picture passes false, as its
            // arrival changes no logo.
            downloadSponsorshipImageFromServer(getPathForImageFileSponsorshipA(), sponsorshipA, version,
                                               setImageNowCall);
            downloadSponsorshipImageFromServer(getPathForImageFileSponsorshipAa(), sponsorshipAa, version,
                                               false);
            // Set once both downloads are asked for; their results do not change it.
            save.saveInt(keys::checkedSponsorOnGameStart, 1);
        });
}

void CloudGet::downloadSponsorshipImageFromServer(const std::string& localStorageSavePath, int sponsorship,
                                                  const std::string& /*version*/, bool setImageNowCall) {
    if (cloudAppNull) return;
    const std::optional<std::string> inside = insideDataFolder(localStorageSavePath);
    if (!inside) {
        spdlog::error("CloudGet.downloadSponsorshipImageFromServer: '{}' is not in the data folder",
                      localStorageSavePath);
        return;
    }
    const std::string name = getNameSponsorshipID(sponsorship);
    // The callback keeps copies and no `this`, so it does not depend on this object when the
    // answer comes.
    device::cloud().download(std::string(sponsorshipStorageFolder) + name, *inside, nullptr,
                             [name, setImageNowCall](platform::CloudResult result) {
                                 if (!result.ok()) {
                                     spdlog::warn("CloudGet: the sponsor picture {} did not come ({})", name,
                                                  result.error);
                                     return;
                                 }
                                 device::saveFile().saveInt(keys::sponsorshipFileDownloaded(name), 1);
                                 // There may be no game manager when the answer comes; the picture
                                 // and its flag are kept, and just the immediate logo change is
                                 // left out.
                                 if (setImageNowCall && GameManager::Instance())
                                     GameManager::Instance()->setSponsorshipNewLogoImageNow();
                             });
}

// One name serves as the storage object, the local file and the download flag's key, so changing
// it moves all three. An unknown number gives the A picture's name.
std::string CloudGet::getNameSponsorshipID(int sponsorship) {
    switch (sponsorship) {
    case sponsorshipB:
        return "sponsorshipB";
    case sponsorshipAa:
        return "sponsorshipAa.jpg";
    default:
        return "sponsorshipA.png";
    }
}

// The desktop keeps downloads in the data folder, as every other downloaded file.
std::string CloudGet::pathForDocumentsFile(std::string_view filename) {
    return pathForLocalDownloadedFilesGeneral(filename);
}

std::string CloudGet::getPathForImageFileSponsorshipA() const {
    return pathForDocumentsFile(getNameSponsorshipID(sponsorshipA));
}

std::string CloudGet::getPathForImageFileSponsorshipAa() const {
    return pathForDocumentsFile(getNameSponsorshipID(sponsorshipAa));
}

// Needs a stored version other than 0 and both pictures. The tests stop at the first failure, so
// nothing is decoded while either file is missing. The download flags are not consulted: the files
// themselves decide.
bool CloudGet::sponsorshipIsPrepared() const {
    const std::string version = device::saveFile().loadString(keys::sponsorshipVersion);
    if (version.empty() || version == "0") return false;
    const std::string logo = getPathForImageFileSponsorshipA();
    const std::string product = getPathForImageFileSponsorshipAa();
    return fileExists(logo) && fileExists(product) && pictureDecodes(logo) && pictureDecodes(product);
}

std::string CloudGet::sponsorshipSprite(const std::string& path) {
    std::string error;
    std::optional<platform::Screenshot> picture = platform::Screenshot::load(path, error);
    if (!picture) {
        spdlog::warn("CloudGet.sponsorshipSprite: '{}' is not shown: {}", path, error);
        return {};
    }
    // Built from the file name alone, without its folder: the A picture becomes the prefix
    // followed by sponsorshipA.png, and loading it again reuses that name.
    const std::string name =
        std::string(platform::PictureSprites::prefix) + std::filesystem::path(path).filename().string();
    device::pictures().put(name, std::move(*picture), platform::PictureSprites::Filter::Bilinear);
    return name;
}

// 1 gives the stored dogtext and 3 the url; any other number, 2 included, gives an empty string.
std::string CloudGet::sponsorshipStringsGet(int which) {
    switch (which) {
    case 1:
        return device::saveFile().loadString(keys::sponsorshipDogtext);
    case 3:
        return device::saveFile().loadString(keys::sponsorshipUrl);
    default:
        return {};
    }
}

void CloudGet::setSponsorshipClaimedA(int claimed) {
    device::saveFile().saveInt(keys::sponsorshipClaimed, claimed);
}

int CloudGet::getIsSponsorshipClaimedA() const {
    return device::saveFile().loadInt(keys::sponsorshipClaimed);
}

} // namespace paw
