/*
 * Checks two getters: the line a pet says for a need, and the wish shown for a daily bonus id.
 * They treat unknown input differently. An unknown need or breed gives the smile, whatever the
 * language, while an id without a wish gives a real sentence in the caller's language, the same
 * for both breeds. The expected texts are mostly taken from the getters themselves and compared
 * with each other through sets.
 */
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageCodes.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string_view>

namespace paw::test {
namespace {

constexpr std::string_view collie = breeds::borderCollie;
constexpr std::string_view shiba = breeds::shibaInu;

constexpr std::string_view twoSnacks = "One snack is nice but two snacks are nicer :)";

// The set holds one line per language for a fixed need and breed, so a size below 4 means that a
// language borrows another's text.
TEST(Whines, EveryNeedKeyGivesEachBreedALineInEachLanguage) {
    const LanguageChangeClass texts;
    // Every language speaks its own, the second breed's German praise included.
    for (std::string_view key :
         {"food", "water", "energy", "play", "bored", "flee", "tick", "teeth", "dirty", "ok"})
        for (std::string_view breed : {collie, shiba}) {
            std::set<std::string_view> lines;
            for (std::string_view code : languages::all)
                lines.insert(texts.dogsayingwhatswrong(code, key, breed));
            EXPECT_EQ(lines.size(), 4u) << key << " " << breed;
            EXPECT_FALSE(lines.contains(":)")) << key << " " << breed;
        }
}

// Needs and breeds are matched exactly, capitals and blanks included. The breed is tried with
// "ok", a key known to have lines, so that the breed alone causes the smile.
TEST(Whines, AnUnknownNeedOrBreedGivesTheSmiley) {
    const LanguageChangeClass texts;
    for (std::string_view code : languages::all) {
        for (std::string_view key : {"", "Food", "food ", "hunger", "photo"})
            EXPECT_EQ(texts.dogsayingwhatswrong(code, key, collie), ":)") << code << " " << key;
        for (std::string_view breed : {"", "poodle", "Shibainu"})
            EXPECT_EQ(texts.dogsayingwhatswrong(code, "ok", breed), ":)") << code << " " << breed;
    }
}

TEST(DailyBonusWishes, AnIdWithoutALineGivesTheTwoSnacksWishInTheCallersLanguage) {
    const LanguageChangeClass texts;
    EXPECT_EQ(texts.dailyBonusTexts("USA", 0, collie), twoSnacks);
    std::set<std::string_view> languagesSeen;
    for (std::string_view code : languages::all) {
        // The first breed's snack wish is the same line.
        const std::string_view wish = texts.dailyBonusTexts(code, 6, collie);
        languagesSeen.insert(wish);
        // The ids with wishes end at 18, so 0 and 19 are the nearest values on either side.
        for (int id : {0, -5, 19, -1, INT_MIN, INT_MAX})
            for (std::string_view breed : {collie, shiba})
                EXPECT_EQ(texts.dailyBonusTexts(code, id, breed), wish) << code << " " << id << " " << breed;
        EXPECT_NE(texts.dailyBonusTexts(code, 6, shiba), wish) << code;
    }
    EXPECT_EQ(languagesSeen.size(), 4u);
}

// The fallback equals the first breed's wish 6, so for that breed id 6 looks just like an unknown
// id. The second breed has no such overlap.
TEST(DailyBonusWishes, EachIdHasItsWishAndThreeAreTheSameForBothBreeds) {
    const LanguageChangeClass texts;
    for (std::string_view code : languages::all) {
        const std::string_view fallback = texts.dailyBonusTexts(code, 0, collie);
        std::set<std::string_view> wishes;
        for (int id = 1; id <= 18; ++id) {
            const std::string_view first = texts.dailyBonusTexts(code, id, collie);
            const std::string_view second = texts.dailyBonusTexts(code, id, shiba);
            const bool shared = id == 14 || id == 16 || id == 17;
            EXPECT_EQ(first == second, shared) << code << " " << id;
            EXPECT_EQ(first == fallback, id == 6) << code << " " << id;
            EXPECT_NE(second, fallback) << code << " " << id;
            // One set for both breeds and all ids, so a wish repeated under another id or breed
            // shrinks it too.
            wishes.insert(first);
            wishes.insert(second);
        }
        // 36 pairs, less the three shared lines.
        EXPECT_EQ(wishes.size(), 33u) << code;
    }
}

} // namespace
} // namespace paw::test
