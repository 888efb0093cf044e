#include "platform/window/PictureSprites.hpp"
#include "platform/window/Screenshot.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace paw::platform {
namespace {

TEST(PictureSprites, APictureIsFoundByItsNameAndEveryPutIsANewVersion) {
    PictureSprites pictures;
    EXPECT_TRUE(PictureSprites::isPictureName("picture:photo"));
    EXPECT_FALSE(PictureSprites::isPictureName("nodeunlock"));
    EXPECT_EQ(pictures.find("picture:photo"), nullptr);
    pictures.put("picture:photo", Screenshot::filled(4, 2, {1, 2, 3, 255}));
    const auto first = pictures.version("picture:photo");
    ASSERT_NE(pictures.find("picture:photo"), nullptr);
    EXPECT_EQ(pictures.find("picture:photo")->width(), 4);
    pictures.put("picture:photo", Screenshot::filled(8, 2, {1, 2, 3, 255}));
    EXPECT_NE(pictures.version("picture:photo"), first);
    EXPECT_EQ(pictures.find("picture:photo")->width(), 8);
    pictures.remove("picture:photo");
    EXPECT_EQ(pictures.find("picture:photo"), nullptr);
    EXPECT_EQ(pictures.version("picture:photo"), 0u);
}

TEST(ScreenshotLoad, AJpegDecodesAtItsOwnSizeAndABrokenFileSaysWhy) {
    std::string error;
    const auto photo =
        Screenshot::load(std::filesystem::path(PAW_SOURCE_ASSETS) / "Memories" / "border1.jpg", error);
    ASSERT_TRUE(photo) << error;
    EXPECT_EQ(photo->width(), 1920);
    EXPECT_EQ(photo->height(), 1080);
    EXPECT_EQ(photo->pixel(0, 0)[3], 255);

    test::TempFolder temp;
    std::ofstream(temp.path() / "broken.jpg") << "not a picture";
    for (const auto& file : {temp.path() / "broken.jpg", temp.path() / "missing.jpg"}) {
        error.clear();
        EXPECT_FALSE(Screenshot::load(file, error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

TEST(ScreenshotLoad, APngWrittenIsReadBackTheSame) {
    test::TempFolder temp;
    Screenshot shot = Screenshot::filled(3, 2, {10, 20, 30, 255});
    shot.setPixel(2, 1, {200, 100, 50, 255});
    ASSERT_TRUE(shot.savePng(temp.path() / "shot.png"));
    std::string error;
    const auto back = Screenshot::load(temp.path() / "shot.png", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixel(2, 1), (std::array<std::uint8_t, 4>{200, 100, 50, 255}));
    EXPECT_EQ(back->pixel(0, 0), (std::array<std::uint8_t, 4>{10, 20, 30, 255}));
}

} // namespace
} // namespace paw::platform
