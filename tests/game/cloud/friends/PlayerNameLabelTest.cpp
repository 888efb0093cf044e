/*
 * Checks the text and colour that setSignedInLocal() gives the name label: the stored name first,
 * then the game service's, in green while signed in and red after a sign-out.
 */
#include "tests/game/cloud/friends/FriendsFixture.hpp"

#include "engine/ui/Text.hpp"

namespace paw::test {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

struct PlayerNameLabel : FriendsFixture {
    engine::Text* label = nullptr;
    SocialAspectLogic* social = nullptr;
    void SetUp() override {
        FriendsFixture::SetUp();
        social = &addSocialHub();
        label = &world().createObject("playerNameId").addComponent<engine::Text>();
        // Known starting text, so a label that was never updated can't pass for a name.
        label->setText("before");
        social->playerNameId = label;
    }
};

TEST_F(PlayerNameLabel, TheStoredNameInGreenWhileSignedIn) {
    save().saveString(CloudGet::playerNameKey, "Ann");
    social->setSignedInLocal();
    EXPECT_EQ(label->text(), "Ann");
    EXPECT_EQ(label->color(), kGreen);
}

TEST_F(PlayerNameLabel, WithoutAStoredNameTheGameServicesName) {
    social->setSignedInLocal();
    EXPECT_EQ(label->text(), game.cloud().gameService().playerName());
    EXPECT_FALSE(label->text().empty());
}

TEST_F(PlayerNameLabel, RedOnceSignedOut) {
    save().saveString(CloudGet::playerNameKey, "Ann");
    hub().callToSignOutGameService();
    social->setSignedInLocal();
    // The stored name is still in the save, so this shows that the sign-out state takes precedence
    // over it.
    EXPECT_NE(label->text(), "Ann");
    EXPECT_EQ(label->color(), kRed);
}

} // namespace
} // namespace paw::test
