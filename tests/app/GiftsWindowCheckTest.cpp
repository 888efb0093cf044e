#include "tests/app/WindowPlaces.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"

#include "game/cloud/CloudGet.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// A box, a green mega poo, a message and a chick from friends, waiting since the last visit.
void friendsLeftThings(const std::filesystem::path& data) {
    auto db = platform::SaveDatabase::open(data);
    platform::SaveFile save(*db);
    save.saveStringIntArrayMap(CloudGet::giftsKey, {{"a=pal", {600, 1}},
                                                    {"b=pal", {9996, 4}},
                                                    {"c=pal", {9902, 9004, 9011, 9002}},
                                                    {"d=pal", {9900, 3}}});
    save.saveStringIntArrayMap(CloudGet::messagesKey, {{"c=pal", {9004, 9011, 9002}}});
}

// Outdoors the gifts lie on the ground; the chick lifted shows the bin beside it; the envelope
// opens into the message.
TEST(GiftsWindowCheck, TheBoxThePooTheEnvelopeAndTheChickOutdoorsThenTheOpenMessage) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk{17.5, "", {}};
    walk.toOutdoors();
    walk.at += 3;
    walk.look("EmojiMessageDrop_NOFF(Clone)");
    walk.script += fmt::format("at {:.1f} hold /AccidentPlayArea/giftChick 2\n", walk.at + 0.5);
    walk.at += 1.5;
    walk.look("trashbin");
    walk.at += 1.5;
    walk.tap("EmojiMessageDrop_NOFF(Clone)");
    // Once Zaru's friends tutorial has flown off for the message.
    walk.at += 2;
    walk.look("EmojiMessage_NOFF(Clone)");

    const auto dumps = playInWindow(walk, {}, friendsLeftThings);
    ASSERT_FALSE(dumps.empty());
    for (const char* placed :
         {"newGiftFromFriendFab(Clone)", "naughtyItemPoopFab(Clone)", "NaughtyItem_Chick(Clone)"})
        EXPECT_TRUE(shownInDump(dumps[0]["objects"], placed)) << placed;
    EXPECT_EQ(dumps[0]["cloudHub"]["giftsRetrieve"].size(), 4u);
}

// More gifts than the lawn takes: the all-gifts box above them opens every one into the list.
TEST(GiftsWindowCheck, TheAllGiftsBoxOverAFullLawnThenTheListOfEveryGift) {
    if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk{17.5, "", {}};
    walk.toOutdoors();
    walk.at += 4;
    walk.look("giftBoxNewRecieved");
    walk.tap("giftBoxNewRecieved", "youHaveNewGift_NOFF");

    const auto dumps = playInWindow(walk, {}, [](const std::filesystem::path& data) {
        auto db = platform::SaveDatabase::open(data);
        platform::SaveFile::StringIntArrayMap gifts;
        for (int n = 0; n < 22; ++n)
            gifts.insert_or_assign(fmt::format("g{:02}=pal", n), std::vector<std::int32_t>{600 + n % 4, 1});
        platform::SaveFile(*db).saveStringIntArrayMap(CloudGet::giftsKey, gifts);
    });
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(dumps[0]["cloudHub"]["giftsRetrieve"].size(), 22u);
    EXPECT_EQ(dumps[1]["cloudHub"]["giftsRetrieve"].size(), 0u);
}

} // namespace
} // namespace paw::test
