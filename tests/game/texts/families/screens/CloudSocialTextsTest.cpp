/*
 * Holds the friend, account, item and invitation texts of LanguageClassExtra to their wording and
 * layout for four language codes. The loops over the codes check rules that each translation has
 * to keep, such as where blanks stand and which numbers have a text, while exact wording is
 * compared for chosen cases. The code is passed as an argument except for the item names, which
 * follow the language held in ReturnInfo. That value is shared, so the fixture for those names
 * puts it back after the test.
 */
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::string_view known[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

struct CloudSocialTexts : ::testing::Test {
    LanguageClassExtra extra;
};

TEST_F(CloudSocialTexts, TheFriendLinkPutsTheNameBetweenTheLanguagesWords) {
    EXPECT_EQ(extra.inviteFriendsTextShare("USA", ""), "Click on this link to add  as your friend :)");
    EXPECT_EQ(extra.inviteFriendsTextShare("USA", "Mia"), "Click on this link to add Mia as your friend :)");
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        // An empty name leaves two blanks side by side, which marks the place of the name. For
        // "USA" they stand at 25 and 26, so inserting at 26 gives "add ", the name and " as". The
        // accented letter, the ampersand and the smiley show that nothing in a name is escaped or
        // changed.
        const std::string empty = extra.inviteFriendsTextShare(code, "");
        const std::string named = extra.inviteFriendsTextShare(code, "Zoë & Co :)");
        // The name goes in as it stands, at the place where the two blanks of an empty name meet.
        const std::size_t at = empty.find("  ");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(named, std::string(empty).insert(at + 1, "Zoë & Co :)"));
    }
    // The case of a code counts: "usa" is unknown and gives an empty text, not the English
    // sentence.
    EXPECT_EQ(extra.inviteFriendsTextShare("usa", "Mia"), "");
}

TEST_F(CloudSocialTexts, TheAccountWarningJoinsAroundTheName) {
    // The caller writes 1, a blank, the name and 2 with nothing between them.
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        const std::string_view before = extra.plsloginWithOther(code, 1);
        const std::string_view after = extra.plsloginWithOther(code, 2);
        ASSERT_FALSE(before.empty());
        // after[1] is read below and a string_view does not check its index, so a shorter text has
        // to stop the test here.
        ASSERT_GT(after.size(), 1u);
        // The caller adds the blank before the name, so part 1 must not end with one. It adds none
        // behind the name, so part 2 must begin with exactly one.
        EXPECT_NE(before.back(), ' ');
        EXPECT_EQ(after.front(), ' ');
        EXPECT_NE(after[1], ' ');
        EXPECT_NE(extra.plsloginWithOther(code, 3), "");
        for (int other : {0, 4, -1})
            EXPECT_EQ(extra.plsloginWithOther(code, other), "") << other;
    }
}

TEST_F(CloudSocialTexts, AFriendshipThatWasNotSavedIsDeclined) {
    EXPECT_EQ(extra.youGotAnewFriendText("USA", 1), "Congratulations! You have a new friend :)");
    EXPECT_EQ(extra.youGotAnewFriendText("USA", 0), "Your friend invitation has been declined :(");
    for (std::string_view code : known) {
        // Only 1 announces a new friend. The other numbers tried, from -1 up to 9900, all give the
        // same text as 2.
        const std::string_view declined = extra.youGotAnewFriendText(code, 2);
        EXPECT_NE(extra.youGotAnewFriendText(code, 1), declined) << code;
        for (int other : {0, 3, -1, 9900})
            EXPECT_EQ(extra.youGotAnewFriendText(code, other), declined) << code << " " << other;
    }
}

TEST_F(CloudSocialTexts, AnInstructionStepOutsideTheTwoIsTheEnglishSecondStep) {
    for (std::string_view code : known) {
        EXPECT_NE(extra.textInstructions(code, 1), extra.textInstructions(code, 2)) << code;
        for (int other : {0, 3, -2})
            EXPECT_EQ(extra.textInstructions(code, other), "2. Give your pet a snack")
                << code << " " << other;
    }
    EXPECT_EQ(extra.textInstructions("GERMAN", 2), "2. Gib deinem Haustier ein Leckerli");
}

struct SocialItemNames : CloudSocialTexts {
    // Copied when the fixture is built, before the body changes the static value, and written back
    // in the destructor, which also runs after a failed check. Without this the last language
    // tried would leak into later tests.
    std::string kept = ReturnInfo::getLanguageInfo;
    ~SocialItemNames() override { ReturnInfo::getLanguageInfo = kept; }
};

TEST_F(SocialItemNames, FollowTheCurrentLanguageTheHubHolds) {
    struct Case {
        std::string_view language;
        int item;
        std::string_view name;
    };
    // The last six rows find no name: an empty code, a lower-case code and numbers without a
    // social name all give an empty text.
    const Case cases[] = {
        {"USA", 9900, "Chick!"},
        {"USA", 9903, "Hidden\nMessage!"},
        {"GERMAN", 9995, "Kacke!"},
        {"FRANCE", 9996, "Méga caca\u00A0!"},
        {"MEXICO", 9995, "¡Caca!"},
        {"MEXICO", 9901, "¡Mega pollito!"},
        {"", 9900, ""},
        {"usa", 9900, ""},
        {"USA", 9000, ""},
        {"USA", 9013, ""},
        {"GERMAN", 9997, ""},
        {"FRANCE", 0, ""},
    };
    for (const Case& c : cases) {
        // socialItemNames takes only the number, so the language must be set before the call.
        ReturnInfo::getLanguageInfo = std::string(c.language);
        EXPECT_EQ(extra.socialItemNames(c.item), c.name) << c.language << " " << c.item;
    }
}

TEST_F(CloudSocialTexts, TheDeletionWordsServeAsDialogButtons) {
    struct Case {
        int cifra;
        std::string_view usa;
        std::string_view german;
    };
    const Case words[] = {
        {3, "Yes", "Ja"}, {4, "No", "Nein"}, {5, "Confirm", "Bestätigen"}, {7, "Cancel", "Abbrechen"}};
    for (const Case& w : words) {
        EXPECT_EQ(extra.deleteAllData("USA", w.cifra), w.usa);
        EXPECT_EQ(extra.deleteAllData("GERMAN", w.cifra), w.german);
    }
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        // The warning asks for the number and for the button the dialog really shows.
        const std::string_view warning = extra.deleteAllData(code, 6);
        EXPECT_NE(warning.find("6261"), std::string_view::npos);
        // The button's word is looked up, not repeated, so changing the text for 5 without
        // changing the warning fails here.
        EXPECT_NE(warning.find(extra.deleteAllData(code, 5)), std::string_view::npos);
        for (int other : {0, 8, -1})
            EXPECT_EQ(extra.deleteAllData(code, other), "") << other;
    }
}

TEST_F(CloudSocialTexts, InvitationTextsKeepTheirLayoutAndNameTheirButton) {
    for (std::string_view code : known) {
        SCOPED_TRACE(std::string(code));
        const std::string_view rewards = extra.inviteTextMain2(code);
        // Both blanks after the amount belong to the layout and have to survive a translation.
        EXPECT_NE(rewards.find("*10  "), std::string_view::npos);
        EXPECT_NE(rewards.find("*20  "), std::string_view::npos);
        EXPECT_NE(extra.extraInfoInvite(code).find(extra.checkInvites(code)), std::string_view::npos);
    }
}

} // namespace
} // namespace paw::test
