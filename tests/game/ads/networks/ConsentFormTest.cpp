/*
 * Checks how consent controls the start of network one. When a form is required, the network stays
 * stopped at startup, the first ad request shows the form, and accepting it starts the network,
 * while declining leaves requests to the fallback. Whether consent is required, and how the form
 * is answered, is scripted before the home opens because the first check runs during startup. The
 * last tests cover the age tag and a start without a connection.
 */
#include "tests/game/ads/AdsFixture.hpp"

#include "platform/ads/AdService.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using platform::AdContentRating;
using platform::ConsentStatus;

TEST_F(AdsFixture, TheFirstRequestShowsARequiredFormAndAcceptingStartsNetworkOne) {
    game.consent().setRequired(true);
    home(17);
    ASSERT_FALSE(AdsNetOne::adsNetOneInitialized) << "no start before consent";
    ASSERT_TRUE(game.adsOne().ratings().empty());
    rewarded(1);
    const double asked = now();
    EXPECT_EQ(lines(game.consent().script(), "showForm"), 1u);
    runUntil([]() -> bool { return AdsNetOne::adsNetOneInitialized; }, 3);
    // Network one must start within a second of the request, and three frames are allowed on top
    // for the steps in between.
    EXPECT_LE(now() - asked, 1.0 + 3 * kFrame);
    EXPECT_EQ(game.consent().status(), ConsentStatus::Obtained);
    EXPECT_EQ(game.adsOne().ratings(), std::vector<AdContentRating>{AdContentRating::T});
    EXPECT_TRUE(game.analytics().collectionEnabled());
    EXPECT_EQ(lines(game.consent().script(), "loadForm"), 2u) << "a fresh form after the dismissal";
}

TEST_F(AdsFixture, TheAcceptedAnswerLastsIntoTheNextRun) {
    game.consent().setRequired(true);
    home(17);
    rewarded(1);
    game.advance(2);
    game.restart();
    // Consent is required again in the second run, so only the kept answer can explain that
    // network one starts without a form.
    game.consent().setRequired(true);
    home(17);
    EXPECT_TRUE(AdsNetOne::adsNetOneInitialized) << "started at the splash this time";
    EXPECT_EQ(lines(game.consent().script(), "showForm"), 0u);
}

TEST_F(AdsFixture, ADeclinedFormKeepsNetworkOneStoppedAndRequestsFallBack) {
    game.consent().setRequired(true);
    // The refusal must still end the waiting request and bring the sound back, instead of leaving
    // the game muted.
    game.consent().setScriptedAccept(false);
    home(17);
    rewarded(1);
    game.advance(3);
    EXPECT_FALSE(AdsNetOne::adsNetOneInitialized);
    EXPECT_EQ(AdsNetwork::adPosition, -1) << "network 2 has no component in this run";
    EXPECT_EQ(volume(), 1.0f);
}

TEST_F(AdsFixture, WhileConsentIsNotRequiredManyRequestsLeaveOneRetry) {
    home();
    CloudGet& cloud = *CloudGet::instance;
    // Removes a retry that startup may have left, so the timer count below starts without one.
    cloud.cancelInvoke("showConsentForm");
    const std::size_t before = world().timers().size();
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(cloud.showConsentForm());
    // A call replaces the waiting retry instead of adding to it: 100 calls raise the count by 1,
    // not by 100.
    EXPECT_EQ(world().timers().size(), before + 1);
    EXPECT_TRUE(cloud.isInvoking("showConsentForm"));
    EXPECT_EQ(lines(game.consent().script(), "showForm"), 0u);
}

struct AgeTag {
    int age;
    const char* line;
};

class UnderAgeTag : public AdsFixture, public ::testing::WithParamInterface<AgeTag> {};

TEST_P(UnderAgeTag, TheConsentUpdateTagsPlayersBelowSixteen) {
    home(GetParam().age);
    // The first record is the update made at startup, so the age must be known before consent is
    // first checked.
    EXPECT_EQ(game.consent().script().records().front(), GetParam().line);
}

// The limit lies between 15 and 16: 15 is the last age tagged as under age, 16 the first that is
// not.
INSTANTIATE_TEST_SUITE_P(Ads, UnderAgeTag,
                         ::testing::Values(AgeTag{12, "update underAge=1"}, AgeTag{15, "update underAge=1"},
                                           AgeTag{16, "update underAge=0"}, AgeTag{17, "update underAge=0"}));

TEST_F(AdsFixture, AnOfflineUpdateIsLoggedAndTheNextConnectionChecksAgain) {
    // Set before the home opens, so that the startup check already finds no connection and no form
    // becomes available.
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    game.consent().setRequired(true);
    home();
    EXPECT_FALSE(CloudGet::instance->isConsentFormAvaliable);
    game.deviceInfo().setInternetReachability(platform::InternetReachability::ViaLocalArea);
    CloudGet::instance->consentLoadOnInternetConnection();
    game.advance(0.2);
    EXPECT_TRUE(CloudGet::instance->isConsentFormAvaliable);
}

} // namespace
} // namespace paw::test
