/*
 * Checks the texts that two link components write into a label: the fixed failure message and the
 * share card put together from the pet's data. The fixture boots the game first, because the card
 * reads ReturnInfo, and each test then adds its component, hands it the label and runs one frame
 * to let it write.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/links/onFailLinkLogic.hpp"
#include "game/cloud/links/setShareText.hpp"

#include <string>

namespace paw::test {
namespace {

struct LinkTexts : StartupFixture {
    engine::Text* label = nullptr;
    void SetUp() override {
        StartupFixture::SetUp();
        boot();
        game.frame();
        ASSERT_TRUE(ReturnInfo::Instance());
        label = &kept("Label").addComponent<engine::Text>();
    }
    // Kept over the splash's scene changes.
    engine::GameObject& kept(const char* name) {
        engine::GameObject& object = world().createObject(name);
        world().dontDestroyOnLoad(object);
        return object;
    }
};

TEST_F(LinkTexts, TheFailureWindowSaysTheServersAreBusy) {
    // The label is assigned before the frame runs, so the component already has it when it first
    // writes.
    kept("Failed").addComponent<onFailLinkLogic>().textFailed = label;
    game.frame();
    EXPECT_EQ(label->text(), "Servers are very busy :(\nPlease try again a little bit later");
}

TEST_F(LinkTexts, TheShareCardNamesTheBreedThePetAndItsXp) {
    ReturnInfo& info = *ReturnInfo::Instance();
    kept("Card").addComponent<setShareText>().setText = label;
    game.frame();
    EXPECT_EQ(label->text(), info.returnBreedOfficialName() + "\n" + info.returnBreedName() + "\n" +
                                std::to_string(info.getCurrentXpInt()) + " Xp");
    EXPECT_NE(label->text().find(" Xp"), std::string::npos);
}

} // namespace
} // namespace paw::test
