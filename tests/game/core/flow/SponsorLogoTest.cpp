#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/support/CapturedLog.hpp"
#include "tests/support/SponsorshipFiles.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"

#include <array>
#include <cstdint>
#include <fstream>

namespace paw::test {
namespace {

struct SponsorLogo : StartupFixture {
    // The first scene, a sponsorship with the logo `write` makes, and the splash half a second on.
    void startWithPicture(const std::function<void(const std::string&)>& write, bool versionStored = true) {
        boot();
        if (versionStored) prepareSponsorshipWithoutLogo();
        write(CloudGet::instance->getPathForImageFileSponsorshipA());
        runUntil([this] { return inScene(sceneNames::SplashyFirstAsyncA); });
        game.advance(0.5 + kSlack);
    }

    engine::RectTransform& logo() { return *manager().sponsorLogoImg->gameObject().rectTransform(); }
    float captionY() { return manager().sponsorImageTxt->gameObject().rectTransform()->anchoredPosition().y; }
    engine::GameObject& splashBlock() { return *world().find("sponsorshipSplash"); }
};

struct Picture {
    std::uint32_t width, height;
    float logoHeight, captionY;
    engine::Vector2 splashLogoAt;
};

struct SponsorPicture : SponsorLogo, ::testing::WithParamInterface<Picture> {};

TEST_P(SponsorPicture, FitsTheOverlayAndTheSplashToItsProportions) {
    const Picture& p = GetParam();
    startWithPicture([&](const std::string& path) {
        writePicture(path, static_cast<int>(p.width), static_cast<int>(p.height));
    });
    ASSERT_TRUE(manager().sponsorshipIsSet);
    EXPECT_EQ(manager().originalImageHeight, 300) << "taken from the layout at the manager's first frame";
    EXPECT_EQ(manager().originalTextPosY, -200);
    EXPECT_EQ(manager().sponsorLogoImg->sprite(), "picture:sponsorshipA.png");
    EXPECT_EQ(heldPictureWidth(manager().sponsorLogoImg->sprite()), static_cast<int>(p.width));
    EXPECT_TRUE(manager().sponsorshipLoading_NOFF->activeSelf());
    EXPECT_NEAR(logo().sizeDelta().y, p.logoHeight, 0.01f);
    EXPECT_EQ(logo().sizeDelta().x, 600) << "the width stays";
    EXPECT_NEAR(captionY(), p.captionY, 0.01f);

    engine::GameObject& splashLogo = splashBlock().child(1);
    EXPECT_TRUE(splashBlock().child(0).activeSelf());
    EXPECT_TRUE(splashLogo.activeSelf());
    EXPECT_EQ(splashLogo.getComponent<engine::Image>()->sprite(), manager().sponsorLogoImg->sprite());
    const engine::Vector3 at = splashLogo.rectTransform()->localPosition();
    EXPECT_NEAR(at.x, p.splashLogoAt.x, 0.01f);
    EXPECT_NEAR(at.y, p.splashLogoAt.y, 0.01f);
}

// The overlay logo is 600 x 300 with its caption at -200; the splash's block is 400 x 200.
INSTANTIATE_TEST_SUITE_P(
    Pictures, SponsorPicture,
    ::testing::Values(
        // Narrower than the block: placed, then moved sideways by |400 - 1.5 * 200| / 2 - 3.
        Picture{150, 100, 300, -200, {47, -255}},
        // 2.0 is above the widest full-height ratio 1.9, but the increase |1 - 0.1 / 1.9| is below 1.
        Picture{200, 100, 300, -200, {-3, -255}},
        // Ratio 8: increase 2.21 x 100 lowers the logo, and the caption moves down by half of that.
        Picture{800, 100, 221.05f, -239.47f, {0, 75}},
        // Ratio 30: the height would pass the original one and is held there.
        Picture{3000, 100, 300, -200, {0, 93.33f}}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

enum class Refusal { NoVersion, NoFile, NotAPicture, TooLarge };

struct SponsorRefused : SponsorLogo, ::testing::WithParamInterface<Refusal> {};

TEST_P(SponsorRefused, LeavesTheOverlayAndTheSplashWithoutALogo) {
    CapturedLog log;
    startWithPicture([](const std::string& path) {
        switch (GetParam()) {
        case Refusal::NoVersion:
            writePicture(path, 200, 100);
            break;
        case Refusal::NoFile:
            break;
        case Refusal::NotAPicture:
            std::ofstream(path) << "<html>";
            break;
        case Refusal::TooLarge:
            writePicture(path, 5000, 100);
            break;
        }
    }, GetParam() != Refusal::NoVersion);
    EXPECT_FALSE(manager().sponsorshipIsSet);
    EXPECT_EQ(manager().sponsorLogoImg->sprite(), "");
    EXPECT_FALSE(manager().sponsorshipLoading_NOFF->activeSelf());
    EXPECT_FALSE(splashBlock().child(1).activeSelf());
    // A picture that does not decode leaves the sponsorship unprepared: the manager never reads it.
    EXPECT_EQ(log.contains("GameManager.DownloadImage"), GetParam() == Refusal::TooLarge);
    EXPECT_EQ(log.contains("does not decode"), GetParam() == Refusal::NotAPicture);
}

std::string refusalName(const ::testing::TestParamInfo<Refusal>& info) {
    constexpr std::array<const char*, 4> names{"NoVersion", "NoFile", "NotAPicture", "TooLarge"};
    return names.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Refusals, SponsorRefused,
                         ::testing::Values(Refusal::NoVersion, Refusal::NoFile, Refusal::NotAPicture,
                                           Refusal::TooLarge),
                         refusalName);

} // namespace
} // namespace paw::test
