/*
 * Checks texts chosen by a number or a key, such as a room, a level, a diploma part or a pet, with
 * most attention to the edges of each range and to what is returned beyond them. English results
 * are compared word for word, and loops over the four codes confirm that the other languages
 * switch at the same points. The fallbacks differ from function to function: the first entry, a
 * shared text, "OK", "default" or an empty string.
 */
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::array<std::string_view, 4> codes{"USA", "GERMAN", "FRANCE", "MEXICO"};

struct PetRoomCareTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

// Room 7 still has its own name, so 8 is the first number past the range. It falls back to room 1,
// as do 0 and negative numbers.
TEST_F(PetRoomCareTexts, ARoomOutsideTheHomeIsTheLivingRoom) {
    for (std::string_view code : codes)
        for (int room : {0, 8, -1})
            EXPECT_EQ(extra.housePosition(code, room), extra.housePosition(code, 1)) << code << " " << room;
    EXPECT_EQ(extra.housePosition("USA", 0), "Living Room");
    EXPECT_EQ(extra.housePosition("USA", 8), "Living Room");
    EXPECT_EQ(extra.housePosition("GERMAN", 8), "Wohnzimmer");
    EXPECT_EQ(extra.housePosition("USA", 5), "PlayRoom");
    EXPECT_EQ(extra.housePosition("MEXICO", 7), "Jardín");
}

// Level 20 has a text to itself. From 21 on the bar returns to the excited text, the same one that
// 0 and negative levels get, so that text serves as the fallback on both sides of the range 1 to
// 20.
TEST_F(PetRoomCareTexts, TheLevelBarIsExcitedBelowOneAndFromLevel21On) {
    // Both arrays follow the order of codes, because the loop uses one index for all three.
    const std::array<std::string_view, 4> excited{"is excited (^-^)", "freut sich riesig (^-^)",
                                                  "est tout joyeux (^-^)", "está emocionado (^-^)"};
    const std::array<std::string_view, 4> forever{"loves you forever (^-^)", "liebt dich für immer (^-^)",
                                                  "t’aime pour toujours (^-^)", "te ama para siempre (^-^)"};
    for (size_t i = 0; i < codes.size(); ++i) {
        for (int level : {21, 22, 0, -3})
            EXPECT_EQ(change.infosettext(level, codes[i]), excited[i]) << codes[i] << " " << level;
        EXPECT_EQ(change.infosettext(20, codes[i]), forever[i]) << codes[i];
        // Levels 1 to 19 must have some text that is not the fallback; the exact words are pinned
        // below for the two ends, in English.
        for (int level = 1; level <= 19; ++level) {
            EXPECT_NE(change.infosettext(level, codes[i]), excited[i]) << codes[i] << " " << level;
            EXPECT_FALSE(change.infosettext(level, codes[i]).empty()) << codes[i] << " " << level;
        }
    }
    EXPECT_EQ(change.infosettext(1, "USA"), "needs more attention!");
    EXPECT_EQ(change.infosettext(19, "USA"), "- Woof! Woof! Almost there!-");
}

// The second argument picks the part and the third is the level. Parts 1 and 3 begin with a blank
// so that they can follow a name, and part 2 ends with one so that something can follow it.
TEST_F(PetRoomCareTexts, TheDiplomaWordsItsThirdPartByTheLevel) {
    EXPECT_EQ(extra.diplomaText("USA", 1, 7), " has completed Quibbo course Level 1.");
    EXPECT_EQ(extra.diplomaText("USA", 2, 7), "With this diploma, ");
    struct Band {
        int level;
        std::string_view english;
    };
    // The bands are 1 to 4, 5 to 9, 10 to 14 and 15 to 19, each tested at both ends so that a
    // limit moved by one fails. Level 20 and level 0 share the last text, which is the fallback
    // for levels outside the bands.
    const Band bands[] = {
        {1, " shows basic knowledge and understanding of how to take care of a real-life pet."},
        {4, " shows basic knowledge and understanding of how to take care of a real-life pet."},
        {5, " shows Intermediate knowledge and understanding of how to take care of a real-life pet."},
        {9, " shows Intermediate knowledge and understanding of how to take care of a real-life pet."},
        {10, " shows advanced knowledge and understanding of how to take care of a real-life pet"},
        {14, " shows advanced knowledge and understanding of how to take care of a real-life pet"},
        {15, " has all the needed knowledge and is almost ready to adopt a real-life pet!"},
        {19, " has all the needed knowledge and is almost ready to adopt a real-life pet!"},
        {20, " has shown enough care, knowledge, and love to take care of a real-life pet :)"},
        {0, " has shown enough care, knowledge, and love to take care of a real-life pet :)"},
    };
    for (const Band& b : bands)
        EXPECT_EQ(extra.diplomaText("USA", 3, b.level), b.english) << b.level;
    for (std::string_view code : codes) {
        EXPECT_EQ(extra.diplomaText(code, 3, 20), extra.diplomaText(code, 3, 0)) << code;
        // A level far past 20 shows that the last text has no upper limit near it.
        EXPECT_EQ(extra.diplomaText(code, 3, 57), extra.diplomaText(code, 3, 0)) << code;
        // The English rows fix the step from 19 to 20; this confirms it in each language.
        EXPECT_NE(extra.diplomaText(code, 3, 19), extra.diplomaText(code, 3, 20)) << code;
        EXPECT_EQ(extra.diplomaText(code, 4, 3), "") << code;
        // Part 31 must not be taken for part 3 or part 1; like part 4 it has no text.
        EXPECT_EQ(extra.diplomaText(code, 31, 3), "") << code;
    }
}

// Parts 1 and 2 enclose a number. The caller adds one blank after "You are", and the second part
// brings the blank after the number, so 3 gives "You are 3 levels away from adopting a new pet!".
TEST_F(PetRoomCareTexts, TheLevelsAwaySentenceLeavesOneBlankBeforeTheNumberToItsCaller) {
    EXPECT_EQ(change.levelsaway(1, "USA"), "You are");
    EXPECT_EQ(change.levelsaway(2, "USA"), " levels away from adopting a new pet!");
    EXPECT_EQ(change.levelsaway(3, "USA"),
              "Finishing daily activities and playing games are the best way to get there faster!");
    EXPECT_EQ(change.levelsaway(4, "USA"), "Get your Shiba Inu to Level 20 to unlock your next pet!");
    for (std::string_view code : codes) {
        const std::string_view start = change.levelsaway(1, code);
        const std::string_view end = change.levelsaway(2, code);
        // The empty test comes first, so the short circuit keeps back() from running on an empty
        // view.
        EXPECT_FALSE(start.empty() || start.back() == ' ') << code;
        // Both end[0] and end[1] are read below, so two characters have to exist.
        ASSERT_GE(end.size(), 2u) << code;
        EXPECT_EQ(end[0], ' ') << code;
        EXPECT_NE(end[1], ' ') << code;
        // Numbers on either side of 1 to 4 give "OK", untranslated in all four languages.
        EXPECT_EQ(change.levelsaway(0, code), "OK") << code;
        EXPECT_EQ(change.levelsaway(5, code), "OK") << code;
    }
}

TEST_F(PetRoomCareTexts, TheShelterFineIsInEachLanguageOfItsOwn) {
    // The French sentence has a no-break space before the exclamation mark. It is encoded
    // differently from an ordinary blank, so typing a plain one in the text would fail here.
    EXPECT_EQ(extra.shelterInfo("FRANCE"),
              "Tu as reçu une amende du refuge pour animaux de ton quartier pour avoir négligé ton "
              "animal\u00A0!");
    EXPECT_EQ(extra.shelterInfo("MEXICO"),
              "¡Has recibido una multa del refugio de animales de tu zona por descuidar a tu mascota!");
}

TEST_F(PetRoomCareTexts, SelectorsOutsideTheirSetsGiveTheirDefaults) {
    for (std::string_view code : codes) {
        EXPECT_EQ(change.dailyRewards(code, 0), "") << code;
        EXPECT_EQ(change.dailyRewards(code, 14), "") << code;
        // An unknown pet key gives the literal word "default", not an empty string, and the word
        // is the same in each language.
        EXPECT_EQ(extra.extraPetInfo(code, "puppy"), "default") << code;
        EXPECT_EQ(extra.outdoorsSay(code, 5), "") << code;
    }
    // The trailing blank belongs to the text, so a day number can be appended directly.
    EXPECT_EQ(change.dailyRewards("USA", 11), "Day ");
    EXPECT_EQ(extra.extraPetInfo("USA", "cassy"),
              "Get this pet for free!\n\nAll you have to do is get your Shiba "
              "Inu to level 20!    \nMore pets will be available in the "
              "future :)");
}

} // namespace
} // namespace paw::test
