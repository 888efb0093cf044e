/*
 * Brings the cloud backend up and offers analytics calls and file helpers to the game. awake
 * claims the instance, resets the shared status and loads the saved friends, gifts and messages;
 * start then asks the backend whether it can be used. A good answer lowers cloudAppNull, and until
 * then the analytics methods return without doing anything. That answer also starts the time
 * request, a sign-in where one is stored and, from the first scene, the change to the next.
 */
#include "game/cloud/CloudGet.hpp"

#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/cloud/Analytics.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>

namespace paw {

namespace {
constexpr float kOnlineCheckDelay = 0.5f;
} // namespace

void CloudGet::awake() {
    if (!claimInstance(instance, *this)) return;
    // The run starts without the cloud; a second hub leaves the shared status as it is.
    cloudAppNull = true;
    analyEnable = false;
    unixTime = 0;
    unixTimeGot = false;
    recievedTime = false;
    dateTimeCloud = dateTimePlaceholder;
    restoreSuccess = 0;
    adsNetOneTwo = 1;
    walkHostsInvitors->clear();
    partyMembers->clear();
    platform::SaveFile& save = device::saveFile();
    friendsDict = save.loadStringStringMap(friendsDictKey);
    giftsRetrieve = save.loadStringIntArrayMap(giftsKey);
    messagesRetrieve = save.loadStringIntArrayMap(messagesKey);
    setDynamicLinkListener();
    world().lowMemory.connect(*this, [this] { onLowMemory(); });
}

void CloudGet::onDestroy() {
    releaseInstance(instance, *this);
}

void CloudGet::start() {
    userDataGenerated = ReturnInfo::E3getInt(userMadeKey, 0) == 1;
    device::cloud().checkDependencies([self = engine::Ref<CloudGet>(this)](platform::Cloud::Status s) {
        // The answer may come after this object is gone, so the callback holds a Ref and checks
        // it.
        if (!self) return;
        if (s == platform::Cloud::Status::Available)
            self->onSuccesCloudDependency();
        else
            self->onFailedCloudDependency();
    });
}

void CloudGet::onSuccesCloudDependency() {
    cloudAppNull = false;
    // A missing preference reads as 0, so no silent sign-in is tried then.
    if (device::preferences().getInt(signedInPreference, 0) == 1) silentSignInAtStart();
    getCloudUnixTime();
    // awake left analyEnable false, so collection stays off here unless it has been set since.
    device::analytics().setCollectionEnabled(analyEnable);
    invoke("checkOnlineStuffB", kOnlineCheckDelay, [this] { checkOnlineStuffB(); });
    // Only the first scene is left this way: an answer that comes after its safety timer moved the
    // game on must not start a second change.
    if (GameManager::getCurrentScene() == static_cast<int>(GameManager::sceneName::SplashyFirstAsyncB) &&
        GameManager::Instance())
        GameManager::Instance()->goToScene(static_cast<int>(GameManager::sceneName::SplashyFirst));
    else
        spdlog::info("CloudGet.onSuccesCloudDependency: the cloud is up after the first scene was left");
}

void CloudGet::onFailedCloudDependency() {
    // The game goes on without the cloud; this method neither retries nor changes the scene.
    cloudAppNull = true;
    spdlog::warn("CloudGet.onFailedCloudDependency: the cloud backend is not available for this run");
}

void CloudGet::sendAnalyticsEvent(std::string_view logThis, std::string_view extra1, int level) {
    if (cloudAppNull) return;
    // The suffix is added to the event name, and a level of 3 travels as one integer parameter
    // named by extra1.
    device::analytics().logEvent(
        {std::string(logThis) + std::string(analyticsSuffix), {{std::string(extra1), std::int64_t{level}}}});
}

void CloudGet::sendAnalyticsEventTimeScene(std::string_view sceneName, int timeSpent) {
    if (cloudAppNull) return;
    device::analytics().logEvent(
        {std::string(timeSpentEvent),
         {{std::string(platform::Analytics::itemNameParameter), std::string(sceneName)},
          {std::string(timeSpentParameter), std::int64_t{timeSpent}}}});
}

void CloudGet::enableAnalytics() {
    // A request made before the cloud is up is dropped, not kept for later.
    if (cloudAppNull) return;
    analyEnable = true;
    // Collection follows the backend's check; the answer touches nothing of the game.
    device::cloud().checkDependencies(
        [](platform::Cloud::Status) { device::analytics().setCollectionEnabled(true); });
}

std::string CloudGet::pathForLocalDownloadedFilesGeneral(std::string_view name) {
    return (device::dataFolder() / name).string();
}

bool CloudGet::fileExists(const std::string& fileFullPath) const {
    std::error_code ec;
    // With the error code, a failed lookup gives false instead of throwing.
    return std::filesystem::exists(fileFullPath, ec);
}

std::optional<std::string> CloudGet::insideDataFolder(const std::string& path) {
    // Compares the paths as text, without the disk. With a data folder of /data, /data/pets/a.png
    // gives pets/a.png, while /other/a.png gives ../other/a.png and is turned down.
    const std::filesystem::path inside = std::filesystem::path(path).lexically_relative(device::dataFolder());
    // Empty means there is no relative path, as between a relative path and an absolute folder.
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return inside.generic_string();
}

} // namespace paw
