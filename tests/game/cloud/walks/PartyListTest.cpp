/*
 * Enters the real walk with a given party and follows the member list as friends join and the time
 * limit runs out. Ids come from CloudGet::partyMembers and names from friendsDict; a row's scale
 * tells those present at the start (6) from those who joined later (1). enterWalk has to come
 * first in a test, because it sets the pointers the other helpers use.
 */
#include "tests/game/cloud/friends/FriendsFixture.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/cloud/walks/showPartyMembers.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/vehicle/RealWalkLogic.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

using Codes = CloudGet::SocialCodes;

// The real walk's scene, its hub and its party list, entered with `members` in the party.
struct PartyList : FriendsFixture {
    RealWalkLogic* walk = nullptr;
    SocialAspectLogic* social = nullptr;
    showPartyMembers* list = nullptr;

    void SetUp() override {
        FriendsFixture::SetUp();
        // Rows and notices show these names, so an id used in a test needs an entry here: "d" is
        // shown as "Dee".
        hub().friendsDict = platform::SaveFile::StringStringMap{
            {"a", "Ada"}, {"b", "Ben"}, {"c", "Cy"}, {"d", "Dee"}, {"e", "Eve"}};
    }
    // Takes back the orientation set in enterWalk, which is global and would carry over to the
    // next test.
    void TearDown() override { engine::Screen::reset(); }
    // Wrap the call in ASSERT_NO_FATAL_FAILURE: a failed ASSERT in here leaves this function only,
    // and the test would go on with null pointers.
    void enterWalk(std::vector<std::string> members) {
        // Past the start's online check, which drops a stale party.
        game.advance(1);
        *CloudGet::partyMembers = std::move(members);
        engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
        manager().goToRealWalkFromMain();
        landIn(sceneNames::WalkReal);
        ASSERT_TRUE(inScene(sceneNames::WalkReal));
        walk = world().findObjectOfType<RealWalkLogic>();
        social = world().findObjectOfType<SocialAspectLogic>();
        ASSERT_TRUE(walk && social);
        ASSERT_FALSE(social->isMainActivity);
        list = social->showPartyMembersS->getComponent<showPartyMembers>();
        ASSERT_NE(list, nullptr);
    }
    struct Row {
        std::string name;
        float scale;
        // Lets EXPECT_EQ compare whole lists, order included. The scales 6 and 1 are exact as
        // floats.
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows() {
        std::vector<Row> found;
        for (engine::Transform* row : list->parentMember->transform().children())
            if (!row->gameObject().isDestroyed())
                found.push_back({row->gameObject().getComponent<giftInfoLogic>()->playerNameText->text(),
                                 row->localScale().x});
        return found;
    }
    // Does not stop at the first match, so the last window in child order wins; empty if there is
    // none.
    std::string lastNotice() {
        std::string text;
        for (engine::Transform* child : social->transform().children())
            if (child->gameObject().name() == "NoticeWindowSocialOK(Clone)")
                text = child->gameObject().child(1).getComponent<engine::Text>()->text();
        return text;
    }
    // The code is sent with an empty text and names nobody, so the id has to be in the party
    // before it is raised.
    void joins(const std::string& id, int code) {
        CloudGet::partyMembers->push_back(id);
        social->changeSocialStatus(code, {});
        game.advance(0.1);
    }
};

TEST_F(PartyList, ThePartyAtTheStartIsListedLargeAndAJoiningMemberSmallWithANotice) {
    ASSERT_NO_FATAL_FAILURE((enterWalk({"a", "b", "c"})));
    EXPECT_TRUE(social->showPartyMembersS->activeSelf());
    EXPECT_TRUE(walk->getPartyActive());
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(rows(), (std::vector<Row>{{"Ada", 6}, {"Ben", 6}, {"Cy", 6}}));

    joins("d", Codes::walkReadyPlayer);
    EXPECT_EQ(rows(), (std::vector<Row>{{"Ada", 6}, {"Ben", 6}, {"Cy", 6}, {"Dee", 1}}));
    EXPECT_EQ(lastNotice(), "Dee has joined the party :)");
}

TEST_F(PartyList, TheTimeLimitClearsTheListAndOnlyNewMembersComeBack) {
    ASSERT_NO_FATAL_FAILURE((enterWalk({"a", "b"})));
    walk->endPartyTimeRanOut();
    game.advance(0.1);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(social->showPartyMembersS->activeSelf());
    EXPECT_FALSE(walk->getPartyActive());

    joins("e", Codes::walkReadyFriend);
    EXPECT_TRUE(walk->getPartyActive()) << "a new member starts the party again";
    EXPECT_TRUE(social->showPartyMembersS->activeSelf());
    // Eve starts the party again but still gets the small row of a late joiner, and Ada and Ben
    // stay away.
    EXPECT_EQ(rows(), (std::vector<Row>{{"Eve", 1}}));
}

TEST_F(PartyList, AWalkBegunAloneListsTheFirstMemberOnce) {
    ASSERT_NO_FATAL_FAILURE((enterWalk({})));
    EXPECT_FALSE(social->showPartyMembersS->activeSelf());
    EXPECT_FALSE(walk->getPartyActive());
    joins("a", Codes::walkReadyFriend);
    // Time for a second row to turn up, should the member be listed both by the party's start and
    // by the join.
    game.advance(0.5);
    EXPECT_EQ(rows(), (std::vector<Row>{{"Ada", 1}}));
    EXPECT_EQ(lastNotice(), "Ada has joined the party :)");
}

} // namespace
} // namespace paw::test
