/*
 * These tests pin down how the pet's lines use the shared random generator: a line with variants
 * takes exactly one number from it, a line without takes none. An extra or missing draw would
 * shift each later random result, so the tests compare the state of the generator after a call and
 * not just the text. They do it by seeding twice with the same value, once for a reference and
 * once for the call. The expected texts come from the rows of LanguageChangeClass itself, found by
 * getter, breed, key and line number.
 */
#include "engine/math/Random.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageCodes.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {
namespace {

constexpr std::string_view collie = breeds::borderCollie;
constexpr std::string_view shiba = breeds::shibaInu;

using Texts = const LanguageChangeClass&;
using Code = std::string_view;
using Breed = std::string_view;
using Call = std::string_view (*)(Texts, Code, Breed);

// A pet line with variants: the breeds and the key (a need, a bonus activity) it is drawn for.
struct Drawn {
    // Must match the getter name in the table rows, since the variants are searched by it.
    std::string_view getter;
    // A line that does not depend on the breed lists one empty breed, which is also what its rows
    // hold.
    std::vector<Breed> breeds;
    // Used only to find the rows; the call passes its own argument, such as 5 for "walk" or 8 for
    // "skate".
    std::string_view key;
    int end;
    Call call;
};

// Stays above drawnLines, which copies it while being initialised; objects in one file are
// initialised in the order they are defined.
const std::vector<Breed> bothBreeds{collie, shiba};

const Drawn drawnLines[] = {
    {"dogloveu", bothBreeds, "", 4, [](Texts t, Code c, Breed b) { return t.dogloveu(c, b); }},
    {"hellohi", bothBreeds, "", 3, [](Texts t, Code c, Breed b) { return t.hellohi(c, b); }},
    {"whatislove", bothBreeds, "", 2, [](Texts t, Code c, Breed b) { return t.whatislove(c, b); }},
    {"goodnight", bothBreeds, "", 2, [](Texts t, Code c, Breed b) { return t.goodnight(c, b); }},
    {"gvoiceunderstand", {""}, "", 2, [](Texts t, Code c, Breed) { return t.gvoiceunderstand(c); }},
    {"howareyou", bothBreeds, "", 4, [](Texts t, Code c, Breed b) { return t.howareyou(c, b); }},
    {"favoritefood", bothBreeds, "", 3, [](Texts t, Code c, Breed b) { return t.favoritefood(c, b); }},
    {"favoritedrink", bothBreeds, "", 3, [](Texts t, Code c, Breed b) { return t.favoritedrink(c, b); }},
    {"favoritesong", bothBreeds, "", 3, [](Texts t, Code c, Breed b) { return t.favoritesong(c, b); }},
    {"howmuchis", bothBreeds, "", 3, [](Texts t, Code c, Breed b) { return t.howmuchis(c, b); }},
    {"cursewords", bothBreeds, "", 4, [](Texts t, Code c, Breed b) { return t.cursewords(c, b); }},
    {"notanidiot", bothBreeds, "", 3, [](Texts t, Code c, Breed b) { return t.notanidiot(c, b); }},
    {"dogsayingwhatswrong",
     {shiba},
     "energy",
     2,
     [](Texts t, Code c, Breed b) { return t.dogsayingwhatswrong(c, "energy", b); }},
    {"dailyBonusTexts",
     {shiba},
     "walk",
     2,
     [](Texts t, Code c, Breed b) { return t.dailyBonusTexts(c, 5, b); }},
    {"dailyBonusTexts",
     {shiba},
     "skate",
     2,
     [](Texts t, Code c, Breed b) { return t.dailyBonusTexts(c, 8, b); }},
};

// The numbered rows of a line, from whichever family holds the getter.
std::vector<const TextRow*> variantsOf(std::string_view getter, Breed breed, std::string_view key) {
    // Rows marked noLine are left out, as they have no variant number. The pointers refer to the
    // table rows themselves, not to copies.
    std::vector<const TextRow*> found;
    for (std::span<const TextRow> family : LanguageChangeClass::familyRows())
        for (const TextRow& row : family)
            if (row.getter == getter && row.pick.breed == breed && row.pick.key == key &&
                row.pick.line != TextPick::noLine)
                found.push_back(&row);
    return found;
}

// Searches by line number and not by position, so the order of rows in the table does not matter.
// Gives null when no row has the number.
const TextRow* numbered(const std::vector<const TextRow*>& variants, int line) {
    for (const TextRow* row : variants)
        if (row->pick.line == line) return row;
    return nullptr;
}

TEST(PetLineDraws, EachCallDrawsOnceInItsRangeAndEveryLineComesUp) {
    const LanguageChangeClass texts;
    for (const Drawn& d : drawnLines)
        for (Breed breed : d.breeds) {
            const std::vector<const TextRow*> variants = variantsOf(d.getter, breed, d.key);
            // The same index selects the code here and the text column in a row, so both must keep
            // one order of languages.
            for (std::size_t language = 0; language < languages::all.size(); ++language) {
                const Code code = languages::all[language];
                SCOPED_TRACE(std::string(d.getter) + " " + std::string(breed) + " " + std::string(d.key) +
                             " " + std::string(code));
                std::set<std::string_view> seen;
                // The seeds are fixed, so a run always gives the same draws, and 64 of them have
                // to reach each variant.
                for (std::uint64_t seed = 1; seed <= 64; ++seed) {
                    engine::Random::seed(seed);
                    const int drawn = engine::Random::range(0, d.end);
                    // The number that must come next if the call draws exactly once. With no draw
                    // or two, the generator would stand elsewhere, and in a range of about a
                    // billion a chance match is very unlikely.
                    const int afterOneDraw = engine::Random::range(0, 1 << 30);

                    engine::Random::seed(seed);
                    const std::string_view text = d.call(texts, code, breed);
                    EXPECT_EQ(engine::Random::range(0, 1 << 30), afterOneDraw) << "seed " << seed;
                    const TextRow* row = numbered(variants, drawn);
                    ASSERT_NE(row, nullptr) << "no line " << drawn;
                    EXPECT_EQ(text, row->text[language]) << "seed " << seed;
                    seen.insert(text);
                }
                // Fails if two variants share a text in this language, or if a row has a number at
                // or above the end and so is never drawn.
                EXPECT_EQ(seen.size(), variants.size());
            }
        }
}

TEST(PetLineDraws, ALineWithoutVariantsDrawsNothing) {
    const LanguageChangeClass texts;
    struct Case {
        std::string_view what;
        std::string_view (*call)(Texts);
    };
    // The cases sit next to lines that do draw: the walk wish has variants for shiba but not for
    // collie, and an unknown code must give up before drawing.
    const Case cases[] = {
        {"first breed's walk wish", [](Texts t) { return t.dailyBonusTexts("USA", 5, collie); }},
        {"second breed's food wish", [](Texts t) { return t.dailyBonusTexts("FRANCE", 1, shiba); }},
        {"shared photo wish", [](Texts t) { return t.dailyBonusTexts("MEXICO", 14, shiba); }},
        {"default wish", [](Texts t) { return t.dailyBonusTexts("GERMAN", -5, shiba); }},
        {"first breed's energy whine",
         [](Texts t) { return t.dogsayingwhatswrong("USA", "energy", collie); }},
        {"second breed's food whine", [](Texts t) { return t.dogsayingwhatswrong("GERMAN", "food", shiba); }},
        {"unknown code", [](Texts t) { return t.dogsayingwhatswrong("usa", "energy", shiba); }},
        {"unknown code for a walk wish", [](Texts t) { return t.dailyBonusTexts("ITALY", 5, shiba); }},
        {"unknown breed", [](Texts t) { return t.dogloveu("USA", "poodle"); }},
        {"love-you-too reply", [](Texts t) { return t.loveyoutoo("MEXICO", shiba); }},
    };
    engine::Random::seed(9);
    // The first number after seed 9, which a call that draws nothing leaves as the next one.
    const int untouched = engine::Random::range(0, 1 << 30);
    for (const Case& c : cases) {
        // Seeded again for each case, so that a draw in one cannot make the following ones fail.
        engine::Random::seed(9);
        // The returned text is ignored; only the generator's state counts here.
        c.call(texts);
        EXPECT_EQ(engine::Random::range(0, 1 << 30), untouched) << c.what;
    }
}

} // namespace
} // namespace paw::test
