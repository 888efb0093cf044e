#pragma once

#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SponsorKeys.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/window/PictureSprites.hpp"
#include "platform/window/Screenshot.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {

// A picture that decodes, of the given size.
inline void writePicture(const std::string& path, int width, int height) {
    ASSERT_TRUE(platform::Screenshot::filled(width, height, {200, 80, 40, 255}).savePng(path)) << path;
}

// A sponsorship as a finished fetch leaves it: its version stored and its product picture in the
// data folder. The logo is the caller's, so each test can give it the shape it needs.
inline void prepareSponsorshipWithoutLogo(std::string_view version = "1") {
    device::saveFile().saveString(keys::sponsorshipVersion, version);
    writePicture(CloudGet::instance->getPathForImageFileSponsorshipAa(), 40, 30);
}

// The width of the picture the window is given under `sprite`; 0 when it holds none.
inline int heldPictureWidth(const std::string& sprite) {
    const platform::Screenshot* held = device::pictures().find(sprite);
    return held ? held->width() : 0;
}

inline void prepareSponsorship(int logoWidth = 200, int logoHeight = 100) {
    prepareSponsorshipWithoutLogo();
    writePicture(CloudGet::instance->getPathForImageFileSponsorshipA(), logoWidth, logoHeight);
}

} // namespace paw::test
