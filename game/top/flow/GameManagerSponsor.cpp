/*
 * Puts a downloaded sponsor picture into the loading overlay, then into the splash's block, and on
 * the home has the buttons script refresh its holder. checkAndSetLoadingSponsor goes ahead once
 * the cloud is prepared and the file exists, and DownloadImage stores the size, sets the sprite,
 * fits the layout and raises sponsorshipIsSet. takeSponsorLayout has to run before the first fit,
 * because the fit falls back on the caption position and logo height it records.
 */
#include "game/core/flow/GameManager.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "platform/window/ImageFile.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace paw {

namespace {
constexpr float kHomeLogoDelay = 0.5f;
// Where a picture no wider than the splash's block sits in it.
constexpr engine::Vector3 kSplashLogoPlace{-3, -255, 0};
constexpr float kSplashLogoNudgeX = 3;

engine::RectTransform* rectOf(const engine::Component* c) {
    return c ? c->gameObject().rectTransform() : nullptr;
}
} // namespace

void GameManager::takeSponsorLayout() {
    if (engine::RectTransform* caption = rectOf(sponsorImageTxt.get()))
        originalTextPosY = caption->anchoredPosition().y;
    if (engine::RectTransform* logo = rectOf(sponsorLogoImg.get())) originalImageHeight = logo->sizeDelta().y;
}

void GameManager::checkAndSetLoadingSponsor() {
    CloudGet* cloud = CloudGet::instance;
    if (!cloud || !cloud->sponsorshipIsPrepared() || sponsorshipIsSet) return;
    const std::string path = cloud->getPathForImageFileSponsorshipA();
    if (!cloud->fileExists(path)) return;
    // The check is cancelled only once the file exists, so a missing file leaves a pending check
    // alone. A file that turns out unreadable is not tried again by that check.
    cancelInvoke("checkAndSetLoadingSponsor");
    DownloadImage(path);
}

void GameManager::setSponsorshipNewLogoImageNow() {
    // The flag must be cleared first, or the check below would return at once and keep the old
    // picture.
    sponsorshipIsSet = false;
    checkAndSetLoadingSponsor();
    if (getCurrentScene() != static_cast<int>(sceneName::MainActivity)) return;
    cancelInvoke("checkAndSetLoadingSponsor");
    invoke("delaySetSponsorshipNewLogoImageNow", kHomeLogoDelay,
           [this] { delaySetSponsorshipNewLogoImageNow(); });
}

void GameManager::delaySetSponsorshipNewLogoImageNow() {
    if (engine::GameObject* hub = world().find(sceneObjects::ButtonsScript))
        if (auto* buttons = hub->getComponent<MainButtonsLogic>()) buttons->setImageIntoSponsorHolder(true);
}

void GameManager::DownloadImage(const std::string& MediaUrl) {
    std::string error;
    const auto size = platform::ImageFile::readPngSize(MediaUrl, error);
    if (!size) {
        spdlog::warn("GameManager.DownloadImage: the sponsor picture is not used: {}", error);
        return;
    }
    // Size and sprite come before the two layout calls: setLogoOnSplashScreen copies the sprite
    // from sponsorLogoImg and divides by this stored size.
    sponsorPictureSize_ = {static_cast<float>(size->width), static_cast<float>(size->height)};
    sponsorLogoImg->setSprite(CloudGet::sponsorshipSprite(MediaUrl));
    sponsorshipLoading_NOFF->setActive(true);
    calcRatioAndSetImageRealEstate(sponsorPictureSize_.x, sponsorPictureSize_.y);
    sponsorshipIsSet = true;
    setLogoOnSplashScreen();
}

void GameManager::calcRatioAndSetImageRealEstate(float xSize, float ySize) {
    engine::RectTransform* logo = rectOf(sponsorLogoImg.get());
    engine::RectTransform* caption = rectOf(sponsorImageTxt.get());
    if (!logo || !caption) return;
    const auto setCaptionY = [caption](float y) {
        caption->setAnchoredPosition({caption->anchoredPosition().x, y});
    };
    const auto setLogoHeight = [logo](float h) { logo->setSizeDelta({logo->sizeDelta().x, h}); };

    const float ratio = xSize / ySize;
    // A picture that is not too wide gets the recorded layout back, which undoes what a wider one
    // changed before it.
    if (ratio <= maxRatio) {
        setCaptionY(originalTextPosY);
        setLogoHeight(originalImageHeight);
        return;
    }
    const float previousHeight = logo->sizeDelta().y;
    // The factor passes 1 only when ratio is above three times maxRatio; between the two the
    // recorded height stays. With maxRatio 2, a 700 x 100 picture has ratio 7, so the factor is |1
    // - 5/2| = 1.5 and the height 150, capped at originalImageHeight.
    const float increase = std::fabs(1 - (ratio - maxRatio) / maxRatio);
    float height = increase > 1 ? increase * ySize : originalImageHeight;
    height = std::min(height, originalImageHeight);
    setLogoHeight(height);
    // Exact comparison works here because std::min hands back originalImageHeight itself when the
    // cap applies. Going from 200 to 150 lowers the caption's y by 25.
    if (height != originalImageHeight)
        setCaptionY(caption->anchoredPosition().y - std::fabs(previousHeight - height) * 0.5f);
    else
        setCaptionY(originalTextPosY);
}

void GameManager::setLogoOnSplashScreen() {
    engine::GameObject* block = world().find(sceneObjects::sponsorshipSplash);
    if (!block || block->childCount() < 2) return;
    block->child(0).setActive(true);
    engine::GameObject& logo = block->child(1);
    logo.setActive(true);
    if (auto* image = logo.getComponent<engine::Image>(); image && sponsorLogoImg)
        image->setSprite(sponsorLogoImg->sprite());
    engine::RectTransform* rect = logo.rectTransform();
    if (!rect || sponsorPictureSize_.y <= 0) return;

    // In a 400 x 200 window, a picture of ratio 4 fills the width at height 100, so y rises by
    // (200 - 100) / 2 = 50. One of ratio 1 is 200 wide at full height, so x becomes (400 - 200) /
    // 2 - 3 = 97. Equal ratios keep kSplashLogoPlace.
    const engine::Rect window = rect->rect();
    const float windowRatio = window.width / window.height;
    const float pictureRatio = sponsorPictureSize_.x / sponsorPictureSize_.y;
    const float y = rect->localPosition().y;
    if (pictureRatio > windowRatio)
        rect->setLocalPosition({0, y + (window.height - window.width / pictureRatio) * 0.5f, 0});
    else
        rect->setLocalPosition(kSplashLogoPlace);
    if (pictureRatio < windowRatio) {
        engine::Vector3 at = rect->localPosition();
        at.x = std::fabs(window.width - pictureRatio * window.height) * 0.5f - kSplashLogoNudgeX;
        rect->setLocalPosition(at);
    }
}

} // namespace paw
