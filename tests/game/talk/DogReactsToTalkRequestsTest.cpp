/*
 * Plays the pet's requests in a built talk scene: the toy lines, the sponsor's line with its logo,
 * and the wish for a need at zero. Each test triggers a line, lets some game time pass and then
 * reads the cloud. Scheduled calls are followed by name through invoke and isInvoking, with empty
 * callbacks planted where a line is expected to cancel them. Needs, the prize day and the
 * sponsor's text go through the save, so they have to be set before the call that reads them.
 */
#include "tests/game/talk/TalkFixture.hpp"

#include "engine/ui/Image.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw::test {
namespace {

// The toys' and the sponsor's lines, and the stat-zero wish.
struct PetRequests : TalkFixture {
    void SetUp() override {
        player(17);
        build();
        ready();
    }
    const LanguageChangeClass texts;
    BetweenScenesSave& stats() { return *BetweenScenesSave::Instance(); }
    void allNeedsAt(int value) {
        for (int need = 1; need <= 6; ++need)
            stats().setPetStatSolo(need, value);
    }
    void dailyPrizeTaken(std::string day) {
        ReturnInfo::E3saveString(keys::forBreed(keys::savedDayDaily, breeds::borderCollie), day);
    }
};

TEST_F(PetRequests, AToyNotBoughtAsksForItAndABoughtOneIsEnjoyed) {
    // The flag is static, so it is raised first; otherwise the false checked below could be a
    // leftover.
    DogReactsToTalk::startWhineSystem = true;
    talk->sayBoneReaction(false);
    game.advance(0.5);
    EXPECT_EQ(cloud(), texts.bonebonus("USA", false));
    EXPECT_FALSE(DogReactsToTalk::startWhineSystem) << "the bone's line stops the whine";

    talk->sayCatReaction(false);
    game.advance(0.5);
    EXPECT_EQ(cloud(), texts.dogsaycattoyBuyPlease("USA"));

    talk->sayBoneReaction(true);
    game.advance(0.5);
    EXPECT_EQ(cloud(), texts.bonebonus("USA", true));

    // Bought, the cat toy talks on as its reaction does.
    const size_t before = spoken().size();
    // Counted against the lines already spoken: two more within 3 s, while the follow-up catSayB2
    // still waits.
    talk->sayCatReaction(true);
    game.advance(3);
    EXPECT_EQ(spoken().size(), before + 2);
    EXPECT_TRUE(talk->isInvoking("catSayB2"));
}

TEST_F(PetRequests, TheSponsorsLineShowsItsLogoInTheBubble) {
    ReturnInfo::E3saveString("sponsorshipA_dogtext", "Brought to you by Bark & Co");
    engine::GameObject& logo = game.world().createUIObject("sponsorBtn");
    talk->sponsorBtnImg = &logo.addComponent<engine::Image>();
    talk->sponsorBtnImg->setSprite("sponsorLogo");
    // Neither planted call can fire before the checks, since no game time passes in between. If
    // they are gone, saySponsorReaction cancelled them.
    talk->invoke("changeImageDelay", 0.4f, [this] { talk->changeImageDelay(); });
    talk->invoke("exclusiveSetWhineSystemNowReal", 1, [] {});

    talk->saySponsorReaction();
    EXPECT_FALSE(talk->isInvoking("changeImageDelay"));
    EXPECT_FALSE(talk->isInvoking("exclusiveSetWhineSystemNowReal"));
    EXPECT_TRUE(talk->isInvoking("resetWhineSystem"));
    EXPECT_TRUE(talk->bonusDailyAnimator->gameObject().activeSelf());
    EXPECT_EQ(talk->bonusDailyImg->sprite(), "sponsorLogo");
    game.advance(1);
    EXPECT_EQ(cloud(), "Brought to you by Bark & Co");

    // Without a logo picture the bubble keeps its own; without a text the cloud is empty.
    ReturnInfo::E3saveString("sponsorshipA_dogtext", "");
    talk->sponsorBtnImg->setSprite("");
    // The first call left the logo in the bubble, so another picture is set to tell "kept" from
    // "replaced".
    talk->bonusDailyImg->setSprite("bonusPicture");
    talk->saySponsorReaction();
    game.advance(1);
    EXPECT_EQ(talk->bonusDailyImg->sprite(), "bonusPicture");
    EXPECT_EQ(cloud(), "");
}

TEST_F(PetRequests, TheFirstEmptyNeedIsTheWishOnlyOnTheDayOfThePrize) {
    const std::string today = game.clock().localMonthDay();
    struct Case {
        std::vector<int> empty; // needs at 0
        std::string prizeDay;
        int wish;
        const char* key; // the line said, none when null
    };
    // The order is not that of the numbers: need 3 goes before 1, 1 before 2, and 2 yields to 5
    // and 6. The last row expects 12 right after a row that ended at -1, so the old wish is not
    // simply kept.
    const std::vector<Case> cases{
        {{}, today, 12, nullptr},      {{1, 3}, today, 69, "energy"}, {{2, 1}, today, -2, "food"},
        {{2, 6, 5}, today, 4, "tick"}, {{2}, today, -1, "water"},     {{1}, "01/01", 12, nullptr},
    };
    for (const Case& c : cases) {
        // Refills all six needs, or the zeros of the row before would still count.
        allNeedsAt(50);
        for (int need : c.empty)
            stats().setPetStatSolo(need, 0);
        dailyPrizeTaken(c.prizeDay);
        // A known text in the cloud, so that a row without a wish can show that nothing was said.
        talk->dogsaytext("before", false, 0, false);
        game.advance(0.5);
        talk->invoke("sayEverythingOk", 10, [] {});

        talk->ifAnyStatZeroWhine();
        game.advance(0.5);
        EXPECT_EQ(talk->whinePosition, c.wish) << c.wish;
        if (c.key) {
            EXPECT_EQ(cloud(), texts.dogsayingwhatswrong("USA", c.key, breeds::borderCollie)) << c.key;
            EXPECT_FALSE(talk->isInvoking("sayEverythingOk")) << c.key;
        } else {
            EXPECT_EQ(cloud(), "before");
            EXPECT_TRUE(talk->isInvoking("sayEverythingOk"));
        }
        // The planted call waits 10 s and a row takes about one, so it would reach into the next
        // row.
        talk->cancelInvoke();
    }
}

} // namespace
} // namespace paw::test
