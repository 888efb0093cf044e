/*
 * Checks that player names holding markup appear letter for letter and unstyled wherever the gift
 * windows show them. Each label's text is parsed by the same kind of rich text reader that draws
 * it, and the resulting runs are compared with the name as typed. Rows are tested through their
 * setters, messages through the reader window.
 */
#include "tests/game/cloud/social/SocialHubFixture.hpp"

#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "platform/window/RichText.hpp"

#include <functional>
#include <string>

namespace paw::test {
namespace {

// Names that the text engine would read as its markup if they went in as they are.
constexpr const char* kNames[] = {"<b>Ann", "Bo</b>", "<color=red>Cy</color>", "Di</noparse><i>x", "<noparse>", "E <3 F"};

// What a label shows: its words and whether any of them is styled.
struct Shown {
    std::string words;
    bool styled = false;
};

// Joins the text of all runs and marks the label as styled as soon as one run differs from the
// default style. A tag that took effect would be missing from the words, or would show as a style.
Shown shownOf(const engine::Text& label) {
    Shown shown;
    for (const platform::StyledRun& run : platform::RichText::parse(label.text())) {
        shown.words += run.text;
        shown.styled = shown.styled || !(run.style == platform::TextStyle{});
    }
    return shown;
}

using TypedNames = SocialHubFixture;

TEST_F(TypedNames, EveryRowShowsTheNameAsTyped) {
    engine::GameObject& row = world().createObject("row");
    auto& info = row.addComponent<giftInfoLogic>();
    // The label is wired by hand because the row is built without its prefab.
    info.playerNameText = &world().createObject("playerNameText", &row.transform()).addComponent<engine::Text>();
    const std::function<void(const std::string&)> setters[] = {
        [&](const std::string& n) { info.setGiftPlayerNameAndQuantity(n, 2, 600, "Items/coin2", 0); },
        [&](const std::string& n) { info.setPlayerNameAndImage(n, "Items/coin2", 0); },
        [&](const std::string& n) { info.setWalkInviteInfo(n, "f101"); },
        [&](const std::string& n) { info.setPlayerNameForWalkParty(n); },
    };
    // All four setters write into the same label, so each check reads what the latest call left
    // there.
    for (size_t s = 0; s < std::size(setters); ++s)
        for (const char* name : kNames) {
            SCOPED_TRACE(testing::Message() << "setter " << s << ", " << name);
            setters[s](name);
            const Shown shown = shownOf(*info.playerNameText);
            // A name with a closing noparse tag of its own is the hard case: "Di</noparse><i>x"
            // must come back whole, with the x not in italics.
            EXPECT_EQ(shown.words, name);
            EXPECT_FALSE(shown.styled);
        }
}

TEST_F(TypedNames, AMessagesSenderShowsAsTyped) {
    switchTo(6);
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        // The sender's name is looked up in the friends list by the id after "=" in the key, so
        // the markup enters here.
        CloudGet::instance->friendsDict = platform::SaveFile::StringStringMap{{"f101", name}};
        CloudGet::messagesRetrieve = platform::SaveFile::StringIntArrayMap{{"m=f101", {9004}}};
        social().onMessageRecievedClick("m=f101", {9902, 9004}, 9902);
        emojiKeyboardSocial* reader = emojiWindow();
        ASSERT_NE(reader, nullptr);
        const Shown shown = shownOf(*reader->gameObject().child(1).getComponentInChildren<engine::Text>());
        // The prefix is part of the same label and has to stay unstyled too.
        EXPECT_EQ(shown.words, std::string("From: ") + name);
        EXPECT_FALSE(shown.styled);
        // Each reader is removed before the next name, so that the lookup cannot return the one
        // from the pass before.
        world().destroy(reader->gameObject());
        game.frame();
    }
    // The map is static and would otherwise still hold this message when the next test starts.
    CloudGet::messagesRetrieve = std::nullopt;
}

} // namespace
} // namespace paw::test
