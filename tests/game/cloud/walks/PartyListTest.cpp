#include "tests/game/cloud/friends/FriendsFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/cloud/walks/showPartyMembers.hpp"
#include "game/vehicle/RealWalkLogic.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

using Codes = CloudGet::SocialCodes;

// A walk scene as the real walk will hold it: the walk, its hub and the hidden party list.
struct PartyList : FriendsFixture {
    RealWalkLogic* walk = nullptr;
    SocialAspectLogic* social = nullptr;
    showPartyMembers* list = nullptr;

    void SetUp() override {
        FriendsFixture::SetUp();
        hub().friendsDict = platform::SaveFile::StringStringMap{
            {"a", "Ada"}, {"b", "Ben"}, {"c", "Cy"}, {"d", "Dee"}, {"e", "Eve"}};
    }
    // Built in one frame, the walk's hub first.
    void enterWalk(std::vector<std::string> members) {
        *CloudGet::partyMembers = std::move(members);
        walk = &world().createObject("WalkReal").addComponent<RealWalkLogic>();
        social = &addSocialHub();
        social->isMainActivity = false;
        social->NoticeWindowSocialOK = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& notice = w.createObject("NoticeWindowSocialOK", parent);
            w.createObject("okBtn", &notice.transform());
            w.createObject("noticeTxt", &notice.transform()).addComponent<engine::Text>();
            return notice;
        };
        engine::GameObject& holder = world().createObject("showPartyMembersS", &social->transform());
        holder.setActive(false);
        list = &holder.addComponent<showPartyMembers>();
        list->realWalkLogicS = walk;
        list->socialAspectLogicS = social;
        list->parentMember = &world().createObject("parentMember", &holder.transform());
        list->partyMemberTemplate = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& row = w.createObject("partyMemberTemplate", parent);
            auto& info = row.addComponent<giftInfoLogic>();
            info.playerNameText = &w.createObject("playerNameText", &row.transform()).addComponent<engine::Text>();
            return row;
        };
        social->showPartyMembersS = &holder;
        game.advance(0.1);
    }
    struct Row {
        std::string name;
        float scale;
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
    std::string lastNotice() {
        std::string text;
        for (engine::Transform* child : social->transform().children())
            if (child->gameObject().name() == "NoticeWindowSocialOK(Clone)")
                text = child->gameObject().child(1).getComponent<engine::Text>()->text();
        return text;
    }
    void joins(const std::string& id, int code) {
        CloudGet::partyMembers->push_back(id);
        social->changeSocialStatus(code, {});
        game.advance(0.1);
    }
};

TEST_F(PartyList, ThePartyAtTheStartIsListedLargeAndAJoiningMemberSmallWithANotice) {
    enterWalk({"a", "b", "c"});
    EXPECT_TRUE(social->showPartyMembersS->activeSelf());
    EXPECT_TRUE(walk->getPartyActive());
    EXPECT_EQ(rows(), (std::vector<Row>{{"Ada", 6}, {"Ben", 6}, {"Cy", 6}}));

    joins("d", Codes::walkReadyPlayer);
    EXPECT_EQ(rows(), (std::vector<Row>{{"Ada", 6}, {"Ben", 6}, {"Cy", 6}, {"Dee", 1}}));
    EXPECT_EQ(lastNotice(), "Dee has joined the party :)");
}

TEST_F(PartyList, TheTimeLimitClearsTheListAndOnlyNewMembersComeBack) {
    enterWalk({"a", "b"});
    walk->endPartyTimeRanOut();
    game.advance(0.1);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(social->showPartyMembersS->activeSelf());
    EXPECT_FALSE(walk->getPartyActive());

    joins("e", Codes::walkReadyFriend);
    EXPECT_TRUE(walk->getPartyActive()) << "a new member starts the party again";
    EXPECT_TRUE(social->showPartyMembersS->activeSelf());
    EXPECT_EQ(rows(), (std::vector<Row>{{"Eve", 1}}));
}

TEST_F(PartyList, AWalkBegunAloneListsTheFirstMemberOnce) {
    enterWalk({});
    EXPECT_FALSE(social->showPartyMembersS->activeSelf());
    EXPECT_FALSE(walk->getPartyActive());
    joins("a", Codes::walkReadyFriend);
    game.advance(0.5);
    EXPECT_EQ(rows(), (std::vector<Row>{{"Ada", 1}}));
    EXPECT_EQ(lastNotice(), "Ada has joined the party :)");
}

} // namespace
} // namespace paw::test
