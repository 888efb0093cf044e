/*
 * Checks the guide texts through their getters alone, without a world or widgets, by asking two
 * text objects for lines in four languages. Most tests collect what they get into a set and
 * compare its size with the number of requests, which catches a line that was copied or mapped
 * twice within a language. Exact wording is compared mainly for English, while other languages are
 * held to being present, distinct and laid out alike. The last test replays seeded random draws to
 * tie each drawn line to its number.
 */
#include "engine/math/Random.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {
namespace {

// The tests that loop over this list cover a new language as soon as its code is added. The tables
// that spell out expected words per language need their own new row.
constexpr std::string_view codes[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

// Turns step numbers into text for a failure message: {9, 28} becomes "9 28 ", with a blank left
// at the end.
std::string listed(const std::vector<int>& steps) {
    std::string out;
    for (int step : steps)
        out += std::to_string(step) + " ";
    return out;
}

// GoogleTest builds a fresh fixture for each test, so both text objects start anew every time.
struct GuideTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;
};

using NumberedLine = std::string_view (GuideTextsExtra::*)(std::string_view, int) const;

// One line of the tutorial, found by a getter and the number passed to it. The getters are members
// of GuideTextsExtra but are called on a LanguageClassExtra, which works only while that class
// derives from it.
struct TutorialLine {
    NumberedLine getter;
    int selector;
    // Compared only for the code "USA".
    std::string_view english;
    // Used only in the trace message, to tell a maintainer where in the tutorial a failing line
    // appears. The test does not check these numbers against the tutorial itself.
    std::vector<int> steps;
};

TEST_F(GuideTexts, EachFirstRunTutorialLineIsThereAtEachOfItsSteps) {
    // Short names for the five getters, so that the table below reads by speaker. The selector
    // counts separately for each getter: number 1 exists for the pet, the owl, the naming and the
    // extra lines.
    const NumberedLine owl = &GuideTextsExtra::newTutorialSayZaru;
    const NumberedLine naming = &GuideTextsExtra::zaruSayNamePet;
    const NumberedLine pet = &GuideTextsExtra::newTutorialSayDoggo;
    const NumberedLine more = &GuideTextsExtra::zaruTutorialSayExtra;
    const NumberedLine banner = &GuideTextsExtra::tutorialInteractiveExtra;
    // Step 64's rewarded snack says "Good job!" too; the end banner belongs to no step (0).
    const std::vector<TutorialLine> lines{
        {pet, 1, "What?", {-1}},
        {pet, 2, "Oh! it's my friend zaru!", {1}},
        {owl, 1, "I will teach you how to take care of your new pet :)", {2}},
        {naming, 4, "Wow! What a beautiful golden boi! Congratulations!", {2}},
        {naming, 1, "First let's give your new friend a name!", {3}},
        {naming, 2, "Click here and enter a name :)", {4}},
        {naming, 3, " is the best name I ever heard!", {5}},
        {owl, 2, "Go ahead! Interact with your pet...", {6}},
        {owl, 3, "Now touch your pet's belly :)", {7}},
        {owl, 4, "Your pet loves belly rubs :)", {8}},
        {owl, 5, "Good job!", {9, 28, 34, 40, 46, 57, 64, 97, 102, 107, 506}},
        {owl, 6, "Click on this to change rooms in your house!", {10}},
        {owl, 7, "You need to take good care of your pet every day!", {17}},
        {owl, 8, "Click on this cloud to see what your pet needs :)", {18}},
        {owl, 9, "Looks like your pet is hungry, click here!", {19}},
        {owl, 10, "Let's drop some food in the bowl, click here...", {20}},
        {owl, 11, "Now shake the food bag on top of the bowl...", {24}},
        {owl, 12, "Your pet's teeth need cleaning! (Click the cloud)", {29}},
        {owl, 13, "Click here!", {30, 42, 48, 58, 60, 63, 64, 74, 78, 81, 84, 98, 101, 110, 300, 400, 507}},
        {owl, 14, "Now brush your pet's teeth.", {31}},
        {owl, 15, "Your pet is bored! It's time for some fun :) (Click on the cloud)", {35}},
        {owl, 16, "Pick up the ball and throw it around!", {36}},
        {owl, 17, "Flea attack! (Click on the cloud)", {41}},
        {owl, 18, "Now spray those fleas away!", {43}},
        {owl, 19, "Looks like your pet is thirsty! (Click on the cloud)", {47}},
        {owl, 21, "Now pour the drinks into the bowl...", {53}},
        {owl, 25, "Complete tasks on this list once a day to level up your pet!", {59}},
        {owl, 22, "Our last task for today! Your pet wants a snack! (Click on the cloud)", {62}},
        {owl, 47, "Wow! Your pet looks really excited :)", {64}},
        {owl, 23, "Bravo! You finished your first day!", {65}},
        {owl, 26, "Welcome to your pet's memories :)", {69}},
        {owl, 27, "Unlock 19 unique memory nodes of your pet!", {70}},
        {owl, 24, "Reach level 20 > Adopt a new pet!", {72}},
        {owl, 28, "Select a photo memory!", {75}},
        {owl, 29, "Now select the diary!", {79}},
        {owl, 30, "And finally, click on the light bulb :)", {82}},
        {owl, 31, "Click on the house icon-return to your pet!", {85}},
        {owl, 37, "Looks like your pet is tired.", {87}},
        {owl, 38, "Navigate to the bedroom!", {88}},
        {owl, 39, "Now turn off the lights!", {90}},
        {owl, 40, "Bravo! Your pet is asleep. Now let's turn on the light again :)", {92}},
        {owl, 41, "Hmm...Try to tap on your pet!", {94}},
        {owl, 42, "Every day your pet will have some extra requests :)", {99}},
        {owl, 43, "Finish extra activities for a BIG REWARD!", {100}},
        {owl, 44, "You will need to walk your pet every day!", {104}},
        {owl, 45, "If you are too late for a walk... Well, you will find out :)", {105}},
        {owl, 46, "Choose the time you want to walk your pet. Then click here!", {106}},
        {more, 1, "This button is very important! Click here!", {108}},
        {more, 2, "Here you can visit memories, the shop, your pets collection...", {109}},
        {owl, 32, "Bravo, you learned the BASICS :)", {111}},
        {owl, 33, "Feel free to EXPLORE the world of Paw Ville!", {112}},
        {owl, 34, "And most of all be sure to take care of your pet EVERY DAY!", {113}},
        {owl, 35, "See you around, Bye Bye!", {114}},
        {banner, 5, "Meow! Upsy, I mean Woof!", {115}},
        {banner, 4, "TUTORIAL FINISHED :)", {0}},
        {more, 3, "Oh no! We are all out of drinks!", {500}},
        {more, 4, "We have to buy something to drink! Click here!", {501}},
        {more, 5, "Now let's buy 3x fresh and healthy water! Click here!", {503}},
        {owl, 20, "Let's drop some drinks in the jar, click here...", {508}},
    };
    // Distinctness is judged within one language, so the set is created anew for each code.
    for (std::string_view code : codes) {
        // Views are compared by their characters, so two getters returning equal words collapse
        // into one entry. The views are kept across later calls, which requires the getters to
        // return text that outlives the call.
        std::set<std::string_view> said;
        for (const TutorialLine& line : lines) {
            SCOPED_TRACE(std::string(code) + " at steps " + listed(line.steps));
            // The inner parentheses are required because a call binds tighter than the member
            // pointer operator. Inside them line.getter is read first and then applied to extra.
            const std::string_view text = (extra.*line.getter)(code, line.selector);
            EXPECT_FALSE(text.empty());
            if (code == "USA") {
                EXPECT_EQ(text, line.english);
            }
            said.insert(text);
        }
        // No two steps that say different lines share a text by a slip.
        EXPECT_EQ(said.size(), lines.size()) << code;
    }
    // The owl's lines have no number 36.
    for (std::string_view code : codes)
        EXPECT_EQ(extra.newTutorialSayZaru(code, 36), "") << code;
}

TEST_F(GuideTexts, TheNamingStepPutsTheTypedNameRightBeforeItsBlank) {
    const std::pair<std::string_view, std::string_view> named[] = {
        {"USA", "Rex is the best name I ever heard!"},
        {"GERMAN", "Rex ist der beste Name, den ich je gehört habe!"},
        {"FRANCE", "Rex est le plus beau prénom que j’aie jamais entendu\u00A0!"},
        {"MEXICO", "Rex es el mejor nombre que he escuchado. ¡Me encanta!"},
    };
    for (const auto& [code, line] : named) {
        const std::string_view fixedPart = extra.zaruSayNamePet(code, 3);
        // The view is copied into a std::string so that it can be joined to the name.
        EXPECT_EQ("Rex" + std::string(fixedPart), line) << code;
        // An empty name leaves the line starting with that blank.
        ASSERT_FALSE(fixedPart.empty()) << code;
        // The tail brings the blank itself, so code that joins the two must not add another. The
        // next check rules out a second blank, which would leave a visible gap after the name.
        EXPECT_EQ(fixedPart.front(), ' ') << code;
        EXPECT_NE(fixedPart[1], ' ') << code;
    }
}

// The positions are not one unbroken run: 1 to 9 are followed by 69. The numbers just after each
// part, 10 and 70, are checked to have no line.
TEST_F(GuideTexts, TheFriendsTutorialHasALineForEachStepAndNoneWhereTheOwlLeaves) {
    for (std::string_view code : codes) {
        std::set<std::string_view> said;
        for (int pos : {1, 2, 3, 4, 5, 6, 7, 8, 9, 69}) {
            const std::string_view text = extra.zaruSocialTutorialSay(code, pos);
            EXPECT_FALSE(text.empty()) << code << " " << pos;
            said.insert(text);
        }
        // Ten positions were asked, so ten different texts must have come back.
        EXPECT_EQ(said.size(), 10u) << code;
        for (int pos : {10, 70})
            EXPECT_EQ(extra.zaruSocialTutorialSay(code, pos), "") << code << " " << pos;
    }
    // Pins position 69 by its wording: it is the message that something went wrong, not a further
    // step of the tour.
    EXPECT_EQ(extra.zaruSocialTutorialSay("MEXICO", 69),
              "Algo salió mal :( ¡Ponte en contacto con Quibbo para pedir ayuda!");
    // Being present and distinct within German would not reveal an English line left in place, so
    // this line is compared across the two languages.
    EXPECT_NE(extra.zaruSocialTutorialSay("GERMAN", 9), extra.zaruSocialTutorialSay("USA", 9));
}

// Gathers requests to several getters into one list, then runs the whole list for each language.
TEST_F(GuideTexts, EveryLineAScreenAsksForIsThereInEachLanguage) {
    struct Screen {
        std::string_view what;
        std::function<std::string_view(std::string_view)> text;
    };
    // The list holds 4 breed choices, 2 introductions, 4 lobby and 4 match map lines, 3 vehicle
    // lines and 7 help lines, 24 in all. The closures take the loop variables by value, since they
    // run only after those loops have ended.
    std::vector<Screen> screens;
    for (std::string_view key : {"bordercolli", "shibainu", "cassy", "puppy"})
        screens.push_back({key, [this, key](std::string_view c) { return extra.choosebreedowly(c, key); }});
    // Two of the breed keys are used again with another getter, which must give a text different
    // from the one for choosing that breed.
    for (std::string_view breed : {"bordercolli", "shibainu"})
        screens.push_back(
            {breed, [this, breed](std::string_view c) { return extra.introNewPetText(c, breed); }});
    for (int n = 1; n <= 4; ++n) {
        screens.push_back({"lobby", [this, n](std::string_view c) { return change.walkLobbyZaru(c, n); }});
        screens.push_back(
            {"match map", [this, n](std::string_view c) { return extra.zaruMatchyTalk(c, n); }});
    }
    for (int n = 1; n <= 3; ++n)
        screens.push_back(
            {"vehicles", [this, n](std::string_view c) { return change.walkLobbyZaruVehicle(c, n); }});
    for (int n = 1; n <= 7; ++n)
        screens.push_back({"help", [this, n](std::string_view c) { return extra.petHelpSystem(c, n); }});

    for (std::string_view code : codes) {
        std::set<std::string_view> shown;
        for (const Screen& s : screens) {
            const std::string_view text = s.text(code);
            EXPECT_FALSE(text.empty()) << code << " " << s.what;
            shown.insert(text);
        }
        // All 24 texts must differ, even between unrelated getters, so reusing one sentence on two
        // screens fails here.
        EXPECT_EQ(shown.size(), screens.size()) << code;
    }
}

// Only 0 means yes. Numbers on both sides of it, 1 and -1, as well as the distant 99, must give
// no.
TEST_F(GuideTexts, TheSkipWindowSaysYesAtZeroAndNoForAnyOtherNumber) {
    struct Words {
        std::string_view code, yes, no;
    };
    // The words are compared for each language by itself, because Spanish and English rightly
    // share "No".
    for (const Words& w : {Words{"USA", "Yes", "No"}, Words{"GERMAN", "Ja", "Nein"},
                           Words{"FRANCE", "Oui", "Non"}, Words{"MEXICO", "Sí", "No"}}) {
        EXPECT_EQ(change.yesNo(w.code, 0), w.yes);
        for (int number : {1, 2, -1, 99})
            EXPECT_EQ(change.yesNo(w.code, number), w.no) << w.code << " " << number;
    }
}

// Checks the shape of two longer texts, not their words, so translations may be reworded as long
// as line breaks, numbering and the closing name stay.
TEST_F(GuideTexts, IntroAndFriendsWindowKeepTheirLayoutInEveryLanguage) {
    for (std::string_view code : codes) {
        SCOPED_TRACE(std::string(code));
        const std::string_view welcome = change.welcomefirstrun(code);
        EXPECT_TRUE(welcome.ends_with("\n*Paw Ville*")) << welcome;

        const std::string steps(extra.socialTutorialTexts(code));
        std::vector<std::string> lines;
        // Splits at each line break. For "a\nb" the first pass finds 1 and stores "a", and the
        // second starts at 2, finds no break and stores "b". The step then wraps from to 0, but
        // the condition ends the loop before it is used. A trailing break would add an empty last
        // line and change the count.
        for (std::size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
            to = steps.find('\n', from);
            lines.push_back(steps.substr(from, to == std::string::npos ? to : to - from));
        }
        ASSERT_EQ(lines.size(), 5u) << steps;
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(lines[n].starts_with(std::to_string(n) + ". ")) << lines[n];
    }
}

// Works out beforehand which number a seed will give, then replays the seed through the text call.
// This shows that the call makes one draw from the stated range and that its line depends on that
// number.
TEST_F(GuideTexts, DrawnLinesFollowOneDrawFromTheirRange) {
    struct Drawn {
        std::string_view what;
        std::function<std::string_view(std::string_view)> text;
        // The end is not part of the range: 0 to 5 allows five numbers, 1 to 3 allows two.
        int first, end;
    };
    const Drawn drawn[] = {
        {"carousel", [this](std::string_view c) { return change.owlyocalasaychoosebreedMoreTo(c); }, 0, 5},
        {"diploma", [this](std::string_view c) { return extra.zaruSayDiploma(c); }, 1, 3},
    };
    for (const Drawn& d : drawn)
        for (std::string_view code : codes) {
            // Each number of the range gives one line of its own, and the call draws nothing more.
            std::map<int, std::string_view> lineOf;
            // Goes through fixed seeds instead of chance, so a failure can be repeated. The size
            // check after the loop confirms that 64 seeds were enough to meet every number.
            for (std::uint64_t seed = 1; seed <= 64; ++seed) {
                engine::Random::seed(seed);
                const int number = engine::Random::range(d.first, d.end);
                // The draw that follows serves as a mark of where the generator stands after one
                // draw. The range is very wide so that a match by accident is unlikely.
                const int afterOneDraw = engine::Random::range(0, 1 << 30);

                // Seeding again with the same value rewinds the generator, so the text call sees
                // the draw that was recorded as number.
                engine::Random::seed(seed);
                const std::string_view text = d.text(code);
                EXPECT_FALSE(text.empty()) << d.what << " " << code << " " << seed;
                // If the call had drawn twice, or not at all, the generator would stand elsewhere
                // and this value would almost surely differ.
                EXPECT_EQ(engine::Random::range(0, 1 << 30), afterOneDraw) << d.what << " " << seed;
                // Keeps the first text seen for a number; when the number is already known, the
                // stored entry comes back unchanged. The comparison below then requires later
                // seeds with that number to give the same line.
                const auto known = lineOf.try_emplace(number, text).first;
                EXPECT_EQ(known->second, text) << d.what << " " << code << " " << number;
            }
            std::set<std::string_view> lines;
            for (const auto& [number, text] : lineOf)
                lines.insert(text);
            // Every number of the range must have come up: 5 for the carousel and 2 for the
            // diploma. The next check then requires as many different lines as numbers.
            EXPECT_EQ(lineOf.size(), static_cast<std::size_t>(d.end - d.first)) << d.what << " " << code;
            EXPECT_EQ(lines.size(), lineOf.size()) << d.what << " " << code;
        }
}

} // namespace
} // namespace paw::test
