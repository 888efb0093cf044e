/*
 * Checks how a sponsorship published in the headless cloud reaches the save file: its version,
 * texts, text sizes and two pictures. A test builds a world around one node, lets the hub fetch it
 * and reads the saved keys, while the number of "download" requests tells whether pictures were
 * asked for. The claim is often set to 1 beforehand, because its return to 0 is the sign that a
 * version was taken as new.
 */
#include "tests/game/cloud/sponsor/SponsorWorld.hpp"

namespace paw::test {
namespace {

struct Fetched : CloudUp {
    // The pictures are in storage before a fetch can ask for them.
    explicit Fetched(const std::string& world) : CloudUp(world) { publishSponsorPictures(game); }
    void fetch() {
        hub().checkSponsorships(false);
        // The fetch is answered over time; without this wait the keys would be read too early.
        game.advance(0.2);
    }
    bool downloaded(const char* name) { return save().loadInt(keys::sponsorshipFileDownloaded(name)) == 1; }
};

TEST(SponsorshipFetch, AVersionZeroStoresNothing) {
    // The version may come as a JSON string or as a bare number, and zero is refused in both
    // forms.
    for (const char* version : {"\"0\"", "0"}) {
        Fetched cloud("{" + sponsorshipNode(version) + "}");
        cloud.save().saveInt(keys::sponsorshipClaimed, 1);
        cloud.fetch();
        EXPECT_EQ(cloud.save().loadString(keys::sponsorshipVersion), "") << version;
        EXPECT_EQ(cloud.save().loadString(keys::sponsorshipText), "") << version;
        EXPECT_EQ(cloud.save().loadInt(keys::sponsorshipClaimed), 1) << version;
        EXPECT_EQ(cloud.game.cloud().asked("download"), 0) << version;
        EXPECT_FALSE(cloud.hub().sponsorshipIsPrepared()) << version;
    }
}

TEST(SponsorshipFetch, ANewVersionIsStoredWithItsTextsSizesAndBothPicturesOnce) {
    Fetched cloud("{" + sponsorshipNode("\"5\"") + "}");
    cloud.save().saveInt(keys::sponsorshipClaimed, 1);
    cloud.save().saveInt(keys::checkedSponsorOnGameStart, 0);
    ASSERT_FALSE(cloud.hub().sponsorshipIsPrepared());
    cloud.fetch();
    EXPECT_EQ(cloud.save().loadString(keys::sponsorshipVersion), "5");
    EXPECT_EQ(cloud.save().loadInt(keys::sponsorshipClaimed), 0) << "a new version can be claimed again";
    EXPECT_EQ(cloud.save().loadString(keys::sponsorshipDogtext), "A parcel from Acorn Toys!");
    EXPECT_EQ(cloud.save().loadString(keys::sponsorshipText), "<b>x</b> for you");
    EXPECT_EQ(cloud.save().loadString(keys::sponsorshipUrl), "https://acorn.example/toys");
    EXPECT_EQ(CloudGet::sponsorshipStringsGet(1), "A parcel from Acorn Toys!");
    EXPECT_EQ(CloudGet::sponsorshipStringsGet(3), "https://acorn.example/toys");
    // The default node has the minimum in quotes and the maximum bare, so both spellings are
    // covered: "12" is saved as 12 and 40 as 40.
    EXPECT_EQ(cloud.save().loadInt(keys::sponsorshipMinTextSize), 12);
    EXPECT_EQ(cloud.save().loadInt(keys::sponsorshipMaxTextSize), 40);
    EXPECT_EQ(cloud.save().loadInt(keys::checkedSponsorOnGameStart), 1);
    EXPECT_TRUE(cloud.downloaded("sponsorshipA.png"));
    EXPECT_TRUE(cloud.downloaded("sponsorshipAa.jpg"));
    EXPECT_TRUE(cloud.hub().sponsorshipIsPrepared());

    // The stored version lost its quotes; the server's still has them, and they are the same.
    const int downloads = cloud.game.cloud().asked("download");
    cloud.save().saveInt(keys::sponsorshipClaimed, 1);
    cloud.fetch();
    // Had the quoted 5 counted as different from the saved 5, the claim would be back at 0 and the
    // pictures downloaded again.
    EXPECT_EQ(cloud.save().loadInt(keys::sponsorshipClaimed), 1);
    EXPECT_EQ(cloud.game.cloud().asked("download"), downloads);
}

TEST(SponsorshipFetch, ASizeThatIsNoWholeNumberStoresNothing) {
    // Each pair spoils one size and leaves the other good. One bad size is enough to refuse the
    // whole node, version included.
    for (const auto& [minSize, maxSize] : {std::pair{"\"x\"", "40"}, std::pair{"12", "\"4.5\""}}) {
        Fetched cloud("{" + sponsorshipNode("\"5\"", minSize, maxSize) + "}");
        cloud.save().saveInt(keys::sponsorshipClaimed, 1);
        cloud.fetch();
        EXPECT_EQ(cloud.save().loadString(keys::sponsorshipVersion), "") << minSize << maxSize;
        EXPECT_EQ(cloud.save().loadInt(keys::sponsorshipClaimed), 1) << "the claim is kept";
        EXPECT_EQ(cloud.game.cloud().asked("download"), 0);
    }
}

TEST(SponsorshipFetch, TheVersionListenerFetchesEachNewVersionThePlayerHasNot) {
    Fetched cloud("{" + sponsorshipNode("\"5\"") + "}");
    // The check at game start is marked as done, so what gets stored below comes by way of the
    // version listener.
    cloud.save().saveInt(keys::checkedSponsorOnGameStart, 1);
    cloud.hub().checkSponsorshipDelayed();
    cloud.game.advance(0.2);
    EXPECT_TRUE(CloudGet::listenersAdedSponsorshipVersion);
    EXPECT_EQ(cloud.save().loadString(keys::sponsorshipVersion), "5") << "the listener's first event";

    // Raised again so that its fall to 0 shows the second version was taken as well.
    cloud.save().saveInt(keys::sponsorshipClaimed, 1);
    publishWorld(cloud.game, "{" + sponsorshipNode("\"6\"") + "}");
    cloud.game.advance(0.2);
    EXPECT_EQ(cloud.save().loadString(keys::sponsorshipVersion), "6");
    EXPECT_EQ(cloud.save().loadInt(keys::sponsorshipClaimed), 0);
}

TEST(SponsorshipFetch, APictureThatDoesNotDecodeLeavesTheSponsorshipUnprepared) {
    Fetched cloud("{" + sponsorshipNode("\"5\"") + "}");
    cloud.fetch();
    ASSERT_TRUE(cloud.hub().sponsorshipIsPrepared());
    // Spoils the second picture's local file after a good fetch. The saved mark still says it was
    // downloaded, so only the file's content can give it away. The temporary stream closes at the
    // end of this statement, so the text is written before the next check.
    std::ofstream(cloud.hub().getPathForImageFileSponsorshipAa()) << "<html>";
    EXPECT_FALSE(cloud.hub().sponsorshipIsPrepared());
}

} // namespace
} // namespace paw::test
