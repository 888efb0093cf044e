/*
 * Checks how the sponsor's logo and caption are placed on a room's button. There is one group for
 * all rooms: the hub hangs it under the button it is given and fits the logo to the picture's
 * size. This happens only with a loaded picture, a usable size and a prepared sponsorship.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "tests/support/SponsorshipFiles.hpp"

namespace paw::test {
namespace {

struct SponsorLogoOnMenu : ButtonsFixture {
    void SetUp() override {
        ButtonsFixture::SetUp();
        prepareSponsorship(350, 75);
    }
    engine::Vector3 logoAt() { return hub().sponsorLogoImg->transform().localPosition(); }
    engine::Vector3 captionAt() { return hub().sponsorImageTxt->transform().localPosition(); }
    engine::GameObject& group() { return *hub().sponsorImageBtns_NOFF; }
};

// The positions come out of float arithmetic, so they are compared with a small tolerance.
void expectNear(engine::Vector3 got, engine::Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST_F(SponsorLogoOnMenu, FitsTheLogoToItsFrame) {
    struct Row {
        float width, height;
        engine::Vector3 logo, caption;
    };
    // The first row is the reference. At width 75 the logo moves right by half the missing 100, -3
    // + 50 = 47. At 350, twice the reference width, the picture is halved to a height of 37.5: the
    // logo drops by half of the lost 37.5, -14.5 - 18.75 = -33.25, and the caption by all of it,
    // 37 - 37.5 = -0.5.
    const Row rows[] = {
        {175, 75, {-3, -14.5f, 0}, {-3, 37, 0}},
        {350, 75, {0, -33.25f, 0}, {0, -0.5f, 0}},
        {75, 75, {47, -14.5f, 0}, {-3, 37, 0}},
    };
    hub().sponsorshipImageLoaded = true;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.width);
        // A group that is already shown is only moved, not fitted again, so each row has to start
        // with it hidden.
        group().setActive(false);
        hub().setSponsorLogoImgOnBtn(hub().secretsShowBtn.get(), r.width, r.height);
        ASSERT_TRUE(group().activeSelf());
        EXPECT_EQ(group().transform().parent(), &hub().secretsShowBtn->transform());
        expectNear(group().transform().localPosition(), {-145, 5, 0});
        expectNear(logoAt(), r.logo);
        expectNear(captionAt(), r.caption);
    }
}

TEST_F(SponsorLogoOnMenu, ASecondRoomMovesTheShownGroupWithoutRefitting) {
    hub().sponsorshipImageLoaded = true;
    hub().setSponsorLogoImgOnBtn(hub().secretsShowBtn.get(), 350, 75);
    // A refit for 75 by 75 would put the logo at x 47; it keeps the place it got for 350 by 75.
    hub().setSponsorLogoImgOnBtn(hub().TranslatorBtn.get(), 75, 75);
    EXPECT_EQ(group().transform().parent(), &hub().TranslatorBtn->transform());
    expectNear(group().transform().localPosition(), {-145, 5, 0});
    expectNear(logoAt(), {0, -33.25f, 0});
}

TEST_F(SponsorLogoOnMenu, NothingIsPlacedWithoutALoadedPictureOrAPreparedSponsorship) {
    hub().setSponsorLogoImgOnBtn(hub().secretsShowBtn.get(), 175, 75);
    EXPECT_FALSE(group().activeSelf()) << "not loaded";
    hub().sponsorshipImageLoaded = true;
    hub().setSponsorLogoImgOnBtn(hub().secretsShowBtn.get(), 0, 0);
    EXPECT_FALSE(group().activeSelf()) << "no picture size";
    // The loaded flag is set and the next call passes a good size, so only the sponsorship is
    // lacking.
    device::saveFile().saveString(keys::sponsorshipVersion, "0");
    hub().setSponsorLogoImgOnBtn(hub().secretsShowBtn.get(), 175, 75);
    EXPECT_FALSE(group().activeSelf()) << "no sponsorship";
}

TEST_F(SponsorLogoOnMenu, TheLoadedPictureGoesOnTheOpenedMenu) {
    hub().setImageIntoSponsorHolder(false);
    game.frame();
    ASSERT_TRUE(hub().sponsorshipImageLoaded);
    EXPECT_EQ(hub().sponsorLogoImg->sprite(), "picture:sponsorshipA.png");
    EXPECT_EQ(heldPictureWidth(hub().sponsorLogoImg->sprite()), 350);
    EXPECT_FALSE(group().activeSelf()) << "placed only when a menu opens";
    press();
    EXPECT_TRUE(group().activeSelf());
    expectNear(logoAt(), {0, -33.25f, 0});
}

} // namespace
} // namespace paw::test
