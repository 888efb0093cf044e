/*
 * Loads the sponsor logo from a local file and hangs it, with its caption, on the host button of
 * the current room. setImageIntoSponsorHolder() starts the DownloadImage() sequence, which records
 * the pixel size and sets sponsorshipImageLoaded. Until then setSponsorLogoImgOnBtn() does
 * nothing, so a menu opened early simply has no logo.
 */
#include "game/pet/hub/MainButtonsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "platform/window/ImageFile.hpp"
#include <spdlog/spdlog.h>

#include <cmath>

namespace paw {

namespace {
constexpr engine::Vector3 kGroupOnHost{-145, 5, 0};
constexpr engine::Vector3 kCaptionAt{-3, 37, 0};
constexpr engine::Vector3 kLogoAt{-3, -14.5f, 0};
// These three repeat numbers from the two positions above, and have to change together with them.
constexpr float kLogoDrop = 14.5f;
constexpr float kCaptionY = 37;
constexpr float kInset = 3;

bool sponsorshipPrepared() {
    return CloudGet::instance && CloudGet::instance->sponsorshipIsPrepared();
}
} // namespace

void MainButtonsLogic::setImageIntoSponsorHolder(bool setPositionNow) {
    // Cleared before the checks, so an early return or a failed read leaves the logo switched off
    // for later placements.
    sponsorshipImageLoaded = false;
    if (!sponsorshipPrepared()) return;
    const std::string path = CloudGet::instance->getPathForImageFileSponsorshipA();
    if (!CloudGet::instance->fileExists(path)) return;
    startSequence(DownloadImage(path, setPositionNow));
}

// The path is taken by value because the sequence goes on after the caller's own string is gone.
engine::Sequence MainButtonsLogic::DownloadImage(std::string path, bool setPositionNow) {
    // The local file is read in the next frame, as a request would answer.
    co_await engine::nextFrame();
    std::string error;
    const auto size = platform::ImageFile::readPngSize(path, error);
    if (!size) {
        spdlog::warn("MainButtonsLogic.DownloadImage: {}", error);
        co_return;
    }
    logoTextureSize_ = {static_cast<float>(size->width), static_cast<float>(size->height)};
    sponsorLogoImg->setSprite(CloudGet::sponsorshipSprite(path));
    sponsorLogoImg->setPreserveAspect(true);
    sponsorshipImageLoaded = true;
    if (!setPositionNow) co_return;
    // The placement below skips its layout while the group is active, so the group is switched off
    // first to have the new size applied.
    sponsorImageBtns_NOFF->setActive(false);
    if (const Room* room = roomOf(actionButtonSetLogic))
        setSponsorLogoImgOnBtn((this->*room->host).get(), logoTextureSize_.x, logoTextureSize_.y);
}

void MainButtonsLogic::setSponsorLogoImgOnBtn(engine::GameObject* btn, float xSize, float ySize) {
    if (!sponsorshipPrepared() || xSize <= 0 || !sponsorshipImageLoaded) return;
    if (!btn || !sponsorImageBtns_NOFF || !sponsorLogoImg || !sponsorImageTxt) return;
    engine::Transform& group = sponsorImageBtns_NOFF->transform();
    group.setParent(&btn->transform(), false);
    group.setLocalPosition(kGroupOnHost);
    // An active group has only moved to another button; its inner layout still fits and is kept.
    if (sponsorImageBtns_NOFF->activeSelf()) return;
    sponsorImageBtns_NOFF->setActive(true);
    engine::Transform& logo = sponsorLogoImg->transform();
    engine::Transform& caption = sponsorImageTxt->transform();
    caption.setLocalPosition(kCaptionAt);
    const float ratio = xSize / ySize;
    const float frameRatio = logoFrameWidth / logoFrameHeight;
    // A wide logo fills the frame's width and leaves a gap in height. In a 100 by 40 frame, a 400
    // by 100 logo is 25 high, so the gap is 15: the logo goes to y -22 and the caption down to 22.
    if (ratio > frameRatio) {
        const float gap = logoFrameHeight - logoFrameWidth / ratio;
        logo.setLocalPosition({0, -0.5f * gap - kLogoDrop, 0});
        caption.setLocalPosition({0, kCaptionY - gap, 0});
    } else {
        logo.setLocalPosition(kLogoAt);
    }
    // A narrow logo fills the height and leaves room at the sides. In the same frame a square logo
    // is 40 wide, so x becomes 60 / 2 - 3 = 27. With equal ratios the default positions stay.
    if (ratio < frameRatio) {
        engine::Vector3 at = logo.localPosition();
        at.x = std::abs(logoFrameWidth - ratio * logoFrameHeight) * 0.5f - kInset;
        logo.setLocalPosition(at);
        engine::Vector3 captionAt = caption.localPosition();
        captionAt.x = -kInset;
        caption.setLocalPosition(captionAt);
    }
}

} // namespace paw
