/*
 * Holds the pet's spoken lines to their use of the random generator: which getters draw, from
 * which range, how often, and what each drawn number says. The first test walks a table built by
 * drawCases(), whose rows wrap a getter so that it takes just the tables and a language code. The
 * later tests take what fits no row: more numbers than lines, getters that draw nothing, and
 * getters that draw even for an unknown language. The generator is shared state, so a DrawWitness
 * is built right before each measured call and DrawWitness::next() is read right after it.
 */
#include "tests/game/texts/SeededDraws.hpp"

#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {
namespace {

constexpr std::string_view bc = "bordercolli";
constexpr std::string_view shiba = "shibainu";
const std::vector<std::string_view> allCodes{"USA", "GERMAN", "FRANCE", "MEXICO"};

// Both getter classes side by side, so that one function signature serves a getter of either.
struct Tables {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

using Say = std::function<std::string_view(const Tables&, std::string_view code)>;

// One getter with its arguments other than the language fixed. The range is half open: first 1 and
// end 3 mean the numbers 1 and 2, so end - first is also how many different lines are expected.
// Narrow codes where a language draws from another range.
struct DrawCase {
    std::string name;
    Say say;
    int first;
    int end;
    std::vector<std::string_view> codes = allCodes;
};

std::vector<DrawCase> drawCases() {
    std::vector<DrawCase> cases{
        {"showergamesaymoreb", [](const Tables& t, auto c) { return t.change.showergamesaymoreb(c); }, 0, 4},
        {"showergamesaymorew", [](const Tables& t, auto c) { return t.change.showergamesaymorew(c); }, 0, 2},
        {"odgovornaVprasanje", [](const Tables& t, auto c) { return t.change.odgovornaVprasanje(c); }, 0, 9},
        {"odgovornaVprasanjeAlreadyToldYou",
         [](const Tables& t, auto c) { return t.change.odgovornaVprasanjeAlreadyToldYou(c); }, 0, 5},
        {"petTalksStats 2", [](const Tables& t, auto c) { return t.extra.petTalksStats(c, 2); }, 1, 3},
        {"wakeUp", [](const Tables& t, auto c) { return t.extra.wakeUp(c); }, 1, 4},
        {"whyustopbozanje", [](const Tables& t, auto c) { return t.extra.whyustopbozanje(c); }, 0, 2},
        {"yourRoomChangeSay", [](const Tables& t, auto c) { return t.extra.yourRoomChangeSay(c); }, 1, 8},
        {"doggoSayDisciplineTime", [](const Tables& t, auto c) { return t.extra.doggoSayDisciplineTime(c); },
         0, 3},
        {"toothbrushsaystill start bordercolli",
         [](const Tables& t, auto c) { return t.change.toothbrushsaystill(c, bc, "start"); }, 0, 2},
        {"toothbrushsaystill start shibainu",
         [](const Tables& t, auto c) { return t.change.toothbrushsaystill(c, shiba, "start"); }, 0, 2},
        {"toothbrushsaystill toothok bordercolli",
         [](const Tables& t, auto c) { return t.change.toothbrushsaystill(c, bc, "toothok"); }, 0, 3},
        {"toothbrushsaystill toothok shibainu",
         [](const Tables& t, auto c) { return t.change.toothbrushsaystill(c, shiba, "toothok"); }, 0, 2},
        // English draws from three here; see the test of its own below.
        {"foodgamesay shibainu",
         [](const Tables& t, auto c) { return t.change.foodgamesay(c, shiba); },
         0,
         2,
         {"GERMAN", "FRANCE", "MEXICO"}},
    };
    // A getter that takes a breed, with a common start and an end per breed. It turns into two
    // draw cases: 0, 4, 2 gives the first breed the draws 0 to 3 and the second breed 0 and 1.
    struct ByBreed {
        std::string name;
        std::function<std::string_view(const Tables&, std::string_view, std::string_view)> say;
        int first;
        int bordercolliEnd;
        int shibainuEnd;
    };
    // The wrappers take the code, then the breed. comeBackTomorrowSay wants them the other way
    // round; both are string views, so the compiler would accept a swap without a word.
    const ByBreed byBreed[] = {
        {"foodgameinstruct", [](const Tables& t, auto c, auto b) { return t.change.foodgameinstruct(c, b); },
         0, 3, 3},
        {"foodgamesaymore", [](const Tables& t, auto c, auto b) { return t.change.foodgamesaymore(c, b); }, 0,
         4, 2},
        {"watergamemoresay", [](const Tables& t, auto c, auto b) { return t.change.watergamemoresay(c, b); },
         0, 4, 2},
        {"watergameendsay", [](const Tables& t, auto c, auto b) { return t.change.watergameendsay(c, b); }, 0,
         4, 2},
        {"showergamesayclean",
         [](const Tables& t, auto c, auto b) { return t.change.showergamesayclean(c, b); }, 0, 4, 2},
        {"fleegameendsay", [](const Tables& t, auto c, auto b) { return t.change.fleegameendsay(c, b); }, 0,
         3, 2},
        {"lovesnackneed", [](const Tables& t, auto c, auto b) { return t.change.lovesnackneed(c, b); }, 0, 3,
         3},
        {"snacksthankyou", [](const Tables& t, auto c, auto b) { return t.change.snacksthankyou(c, b); }, 0,
         3, 3},
        {"pleasegiveasnack", [](const Tables& t, auto c, auto b) { return t.change.pleasegiveasnack(c, b); },
         0, 3, 3},
        // A home toy never draws 0.
        {"dogSayToyFunHaveA",
         [](const Tables& t, auto c, auto b) { return t.change.dogSayToyFunHaveA(c, b); }, 1, 6, 6},
        {"dogsaywelcome", [](const Tables& t, auto c, auto b) { return t.change.dogsaywelcome(c, b); }, 0, 4,
         4},
        {"comeBackTomorrowSay",
         [](const Tables& t, auto c, auto b) { return t.extra.comeBackTomorrowSay(b, c); }, 0, 3, 3},
    };
    for (const ByBreed& g : byBreed) {
        // The lambdas below outlive byBreed, so they capture a copy of the function. A captured
        // reference to g would dangle as soon as drawCases() returns.
        const auto say = g.say;
        cases.push_back({g.name + " bordercolli", [say](const Tables& t, auto c) { return say(t, c, bc); },
                         g.first, g.bordercolliEnd});
        cases.push_back({g.name + " shibainu", [say](const Tables& t, auto c) { return say(t, c, shiba); },
                         g.first, g.shibainuEnd});
    }
    // Apart from the ByBreed list because that has no field for languages: this breed draws from
    // four in all of them, while the other breed's row leaves English out.
    cases.push_back({"foodgamesay bordercolli",
                     [](const Tables& t, auto c) { return t.change.foodgamesay(c, bc); }, 0, 4});
    return cases;
}

// Each pair of case and language runs through 120 seeds, which have to meet every number of the
// range at least once.
TEST(CareLineDraws, EachCallDrawsOnceFromItsRangeAndEachNumberHasALineOfItsOwn) {
    const Tables tables;
    for (const DrawCase& c : drawCases())
        for (std::string_view code : c.codes) {
            SCOPED_TRACE(c.name + " " + std::string(code));
            // The line first heard for each number. The views are read again after later calls, so
            // the text behind them must outlive the call that returned it.
            std::map<int, std::string_view> lineOfDraw;
            for (std::uint64_t seed = 1; seed <= 120; ++seed) {
                // Has to come before the getter call, with no other draw in between, or the
                // comparison with afterOneDraw would measure the wrong thing.
                const DrawWitness witness(seed, c.first, c.end);
                const std::string_view said = c.say(tables, code);
                // A getter that drew twice, or not at all, would leave the generator at another
                // place in its sequence and give another next value.
                EXPECT_EQ(DrawWitness::next(), witness.afterOneDraw) << seed;
                // emplace leaves an entry that is already there, so known points to the line this
                // number gave the first time, and a later seed with the same number must repeat
                // it.
                const auto [known, fresh] = lineOfDraw.emplace(witness.drawn, said);
                EXPECT_EQ(known->second, said) << "draw " << witness.drawn;
            }
            std::set<std::string_view> lines;
            for (const auto& [drawn, line] : lineOfDraw)
                lines.insert(line);
            // For yourRoomChangeSay, with 1 to 8, this asks for seven numbers met, and the next
            // check for seven different lines. A number missed by the seeds fails here, two
            // numbers sharing a line fail there.
            EXPECT_EQ(lineOfDraw.size(), static_cast<std::size_t>(c.end - c.first));
            EXPECT_EQ(lines.size(), lineOfDraw.size());
            EXPECT_FALSE(lines.contains(":)"));
            EXPECT_FALSE(lines.contains(""));
        }
}

// Cannot be a row of the table above, which wants as many lines as numbers: here three numbers
// share two lines, 0 giving the first and both 1 and 2 the second.
TEST(CareLineDraws, TheSecondBreedsEnglishMealLineComesForTwoOfThreeDraws) {
    const LanguageChangeClass texts;
    std::set<int> draws;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        const DrawWitness witness(seed, 0, 3);
        const std::string_view said = texts.foodgamesay("USA", shiba);
        EXPECT_EQ(DrawWitness::next(), witness.afterOneDraw) << seed;
        EXPECT_EQ(said, witness.drawn == 0 ? "Mmmm, my tummy approves!" : "Oh yah! Yah yah nice food!")
            << seed;
        draws.insert(witness.drawn);
    }
    // Makes sure the seeds met all three numbers, so that neither arm of the choice above goes
    // untested.
    EXPECT_EQ(draws, (std::set<int>{0, 1, 2}));
}

TEST(CareLineDraws, ALineWithoutVariantsDrawsNothing) {
    const Tables tables;
    const std::vector<std::pair<std::string, Say>> calls{
        {"watergameinstruct", [](const Tables& t, auto c) { return t.change.watergameinstruct(c, shiba); }},
        {"fleehelp", [](const Tables& t, auto c) { return t.change.fleehelp(c, bc); }},
        {"dogsaytickgame", [](const Tables& t, auto c) { return t.change.dogsaytickgame(c, shiba, "end"); }},
        {"toothbrushsaystill toothmore",
         [](const Tables& t, auto c) { return t.change.toothbrushsaystill(c, bc, "toothmore"); }},
        {"bonebonus", [](const Tables& t, auto c) { return t.change.bonebonus(c, false); }},
        {"cattoysay", [](const Tables& t, auto c) { return t.change.cattoysay(c, shiba, 3); }},
        {"ideadoggo", [](const Tables& t, auto c) { return t.change.ideadoggo(c, 6, bc); }},
        {"petTalksStats 1", [](const Tables& t, auto c) { return t.extra.petTalksStats(c, 1); }},
        {"kitchenDrinkSay", [](const Tables& t, auto c) { return t.extra.kitchenDrinkSay(c, bc, 1); }},
        // A breed without lines has nothing to draw from.
        {"lovesnackneed poodle", [](const Tables& t, auto c) { return t.change.lovesnackneed(c, "poodle"); }},
        {"toothbrushsaystill poodle",
         [](const Tables& t, auto c) { return t.change.toothbrushsaystill(c, "poodle", "start"); }},
    };
    for (const auto& [name, say] : calls)
        for (std::string_view code : allCodes) {
            // The seed and range are arbitrary here, as only untouched is compared: the value that
            // comes next if the getter leaves the generator alone.
            const DrawWitness witness(7, 0, 2);
            const std::string_view first = say(tables, code);
            EXPECT_EQ(DrawWitness::next(), witness.untouched) << name << " " << code;
            // The read of next() has moved the generator on since the first call, so an equal line
            // also shows that the choice does not depend on its state.
            EXPECT_EQ(say(tables, code), first) << name << " " << code;
        }
}

// The order inside these getters is visible from outside: an unknown language still costs one
// draw. Looking up the language first would return the same smile but shift every later draw of
// the sequence.
TEST(CareLineDraws, TheHomeLinesDrawBeforeTheyLookAtTheLanguage) {
    const LanguageClassExtra texts;
    const std::vector<std::pair<std::string, std::function<std::string_view(std::string_view)>>> calls{
        {"wakeUp", [&](auto c) { return texts.wakeUp(c); }},
        {"whyustopbozanje", [&](auto c) { return texts.whyustopbozanje(c); }},
        {"yourRoomChangeSay", [&](auto c) { return texts.yourRoomChangeSay(c); }},
        {"doggoSayDisciplineTime", [&](auto c) { return texts.doggoSayDisciplineTime(c); }},
        {"comeBackTomorrowSay", [&](auto c) { return texts.comeBackTomorrowSay(bc, c); }},
        {"petTalksStats", [&](auto c) { return texts.petTalksStats(c, 2); }},
    };
    for (const auto& [name, say] : calls)
        for (std::string_view code : {"ITALY", "usa", ""}) {
            // Built for 0 to 2 although wakeUp draws from 1 to 4, so the check relies on one draw
            // moving the generator equally far for either range.
            const DrawWitness witness(3, 0, 2);
            EXPECT_EQ(say(code), ":)") << name << " " << code;
            EXPECT_EQ(DrawWitness::next(), witness.afterOneDraw) << name << " " << code;
        }
}

} // namespace
} // namespace paw::test
