/*
 * Opens the memory photo window for the node held in nodeLogic::nodeclicked and fills in its title
 * and picture. The Shiba Inu's photos are read at once from the folder of the breed's video; other
 * breeds use the packaged photos, read a frame later. Both routes end in showPhoto(), and a failed
 * read leaves the image hidden.
 */
#include "game/memories/PhotoLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/pet/breed/DownloadLogic.hpp"
#include "game/rewards/RewardsTutorial.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/window/PictureSprites.hpp"

#include <spdlog/spdlog.h>

#include <cstdio>

namespace paw {

namespace {
bool hasPhoto(int node) {
    return node >= 1 && node <= PhotoLogic::photoCount;
}
} // namespace

std::string PhotoLogic::packagedPhotoName(int node) {
    return "border" + std::to_string(node) + ".jpg";
}

std::optional<std::filesystem::path> PhotoLogic::shibaInuPhotoPath(int node) {
    // The stored path must end in a file name of videoNameLength characters; cutting that off
    // leaves the folder with its separator. A path no longer than that has no folder, and a
    // shorter one would make the subtraction below wrap round. Node 7 gives the folder plus
    // mem07.jpg.
    const std::string video = ReturnInfo::E3getString(DownloadLogic::videoPathKey);
    if (video.size() <= videoNameLength) {
        spdlog::error("PhotoLogic.setPhotoShibaInu: no folder of the breed's video to read the photo from");
        return std::nullopt;
    }
    char name[16];
    std::snprintf(name, sizeof name, "mem%02d.jpg", node);
    return video.substr(0, video.size() - videoNameLength) + name;
}

void PhotoLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("textSetTitleMem", textSetTitleMem);
    needs.need("backMemPhoto", backMemPhoto);
    needs.need("memoryPhoto", memoryPhoto);
    needs.need("memoryImage", memoryImage);
}

void PhotoLogic::showImagePhotoOnClick() {
    setTitleMemoryText();
    backMemPhoto->setActive(true);
    if (auto* animator = backMemPhoto->getComponent<engine::Animator>()) animator->setTrigger("In");
    memoryPhoto->setActive(true);
    // The image is hidden until a new photo is ready, so the previous memory's picture does not
    // show under the new title.
    memoryImage->gameObject().setActive(false);
    nodeClicked = nodeLogic::nodeclicked;
    if (ReturnInfo::getBreed == breeds::shibaInu)
        setPhotoShibaInu();
    else
        setPhotoBorderCollie();
    // The step advances without waiting for the photo, even if it cannot be read.
    if (rewardsTutorial::runningAt({tutorialOpenStep}))
        rewardsTutorial::get()->tutorialPositions(tutorialOpenStep + 1);
}

void PhotoLogic::setTitleMemoryText() {
    nodeClicked = nodeLogic::nodeclicked;
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr;
    if (texts)
        textSetTitleMem->setText(
            std::string(texts->memorytext(ReturnInfo::getBreed, nodeClicked, info->returnLanguage())));
}

void PhotoLogic::setPhotoBorderCollie() {
    // A node outside 1 to photoCount has no file, and the image stays hidden.
    if (!hasPhoto(nodeClicked)) return;
    startSequence(loadPackagedPhoto(device::assetsFolder() / "Memories" / packagedPhotoName(nodeClicked)));
}

// Packaged files arrive on a later frame; the request ends with the scene that made it.
engine::Sequence PhotoLogic::loadPackagedPhoto(std::filesystem::path file) {
    // The path is held by value because the caller's temporary is gone by the time this wait ends.
    co_await engine::nextFrame();
    if (std::optional<platform::Screenshot> photo = imageSetRuvo(file)) showPhoto(std::move(*photo));
}

void PhotoLogic::setPhotoShibaInu() {
    if (hasPhoto(nodeClicked)) {
        const std::optional<std::filesystem::path> path = shibaInuPhotoPath(nodeClicked);
        std::optional<platform::Screenshot> photo = path ? imageSetRuvo(*path) : std::nullopt;
        if (!photo) return;
        showPhoto(std::move(*photo));
        return;
    }
    // Reached only for a node outside 1 to photoCount: the image returns with the sprite it
    // already had.
    memoryImage->gameObject().setActive(true);
}

void PhotoLogic::showPhoto(platform::Screenshot photo) {
    // The picture is stored under photoSprite first, so that the name given to setSprite() already
    // has its picture.
    LoadThis = handleTexture(std::move(photo));
    memoryImage->setSprite(LoadThis);
    memoryImage->gameObject().setActive(true);
}

std::optional<platform::Screenshot> PhotoLogic::imageSetRuvo(const std::filesystem::path& path) {
    std::string error;
    std::optional<platform::Screenshot> photo = platform::Screenshot::load(path, error);
    if (!photo) spdlog::error("PhotoLogic.imageSetRuvo: cannot read the photo {}: {}", path.string(), error);
    return photo;
}

std::string PhotoLogic::handleTexture(platform::Screenshot texture) {
    device::pictures().put(photoSprite, std::move(texture));
    return std::string(photoSprite);
}

} // namespace paw
