/*
 * Holds the game's text tables to the rules of rowProblems and tableProblems, and holds those two
 * checkers to examples with known results. The table tests gather every fault of a table into one
 * list and fail once with all of it. The example tests work in both directions: rows with a
 * planted fault must be reported, and rows that come close to a fault must pass. A change to a
 * rule in TextRowCheck.hpp therefore usually needs an example on each side here.
 */
#include "tests/game/texts/TextRowCheck.hpp"

#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

// Each problem begins with its own line break, so the list prints below the assertion's message;
// no problems give an empty string, in which a search for a fault finds nothing.
std::string listed(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems)
        out += "\n  " + p;
    return out;
}

// Faults between rows come first, then those within each row, all into one vector, so a single run
// shows everything there is to correct.
template <class Table> void expectSoundTable() {
    const auto families = Table::familyRows();
    std::vector<std::string> problems = tableProblems(families);
    for (std::span<const TextRow> rows : families) {
        // An empty family would pass every other check, as there would be no row to find fault
        // with.
        EXPECT_FALSE(rows.empty());
        // The vector from rowProblems lives until its inner loop ends, so its strings can be moved
        // out instead of copied.
        for (const TextRow& row : rows)
            for (std::string& p : rowProblems(row))
                problems.push_back(std::move(p));
    }
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

// Runs over every family registered with the two tables, so a new family is checked as it lands.
TEST(TextData, EveryRowOfLanguageClassExtraIsTranslatedAndPlain) {
    expectSoundTable<LanguageClassExtra>();
}

// The tables are checked apart, so tableProblems compares getters only within one table; the same
// getter name in both is not reported.
TEST(TextData, EveryRowOfLanguageChangeClassIsTranslatedAndPlain) {
    expectSoundTable<LanguageChangeClass>();
}

TEST(TextData, TheCheckFindsEachFault) {
    struct Case {
        // Texts stand in the order USA, GERMAN, FRANCE, MEXICO.
        TextRow row;
        // A piece of the expected message. It includes the language, so the right fault reported
        // for the wrong language does not count.
        std::string fault;
    };
    // The getter names label the cases, but they also matter to the check: a name in listedFor's
    // list, such as "spell", would exempt its row from the apostrophe and formal address rules.
    const std::vector<Case> cases{
        {{"missingSpanish", {}, {"Hello", "Hallo", "Bonjour", ""}}, "(MEXICO): no text"},
        {{"copiedEnglish", {}, {"Hello", "Hello", "Bonjour", "Hola"}},
         "(GERMAN): the English text, not marked"},
        {{"staleMark", {}, {"Hello", "Hallo", "Bonjour", "Hola"}, Untranslated::german},
         "(GERMAN): a text of its own, marked untranslated"},
        {{"richText", {}, {"<b>Hello</b>", "Hallo", "Bonjour", "Hola"}}, "(USA): markup"},
        {{"colourTag", {}, {"Hello", "Hallo", "<color=#ff0000>Bonjour", "Hola"}}, "(FRANCE): markup"},
        {{"braces", {}, {"Hello {0}", "Hallo", "Bonjour", "Hola"}}, "(USA): a placeholder"},
        {{"printf", {}, {"Hello", "Hallo %s", "Bonjour", "Hola"}}, "(GERMAN): a placeholder"},
        {{"frenchSpace", {}, {"Hello!", "Hallo!", "Bonjour !", "¡Hola!"}}, "(FRANCE): no no-break space"},
        {{"frenchTight", {}, {"Tip:", "Tipp:", "Astuce:", "Consejo:"}}, "(FRANCE): no no-break space"},
        {{"frenchQuotes", {}, {"Say 'Hi'", "Sag „Hallo“", "Dis «\u00A0Salut»", "Di «Hola»"}},
         "(FRANCE): no no-break space"},
        {{"apostrophe", {}, {"I love you", "Ich liebe dich", "Je t'aime", "Te quiero"}},
         "(FRANCE): a straight apostrophe"},
        {{"noOpening", {}, {"Bravo!", "Bravo!", "Bravo\u00A0!", "Bravo!"}}, "(MEXICO): ! or ? without"},
        {{"secondSentence", {}, {"Hi! Ready?", "Hi! Bereit?", "Salut\u00A0! Prêt\u00A0?", "¡Hola! Listo?"}},
         "(MEXICO): ! or ? without"},
        {{"germanSie",
          {},
          {"Visit your pet", "Besuchen Sie Ihr Haustier", "Va voir ton animal", "Visita a tu mascota"}},
         "(GERMAN): a formal form of address"},
        {{"germanIhnen", {}, {"How are you?", "Wie geht es Ihnen?", "Ça va\u00A0?", "¿Cómo estás?"}},
         "(GERMAN): a formal form of address"},
        {{"frenchVous", {}, {"Your gift", "Dein Geschenk", "Votre cadeau", "Tu regalo"}},
         "(FRANCE): a formal form of address"},
        {{"frenchVous2", {}, {"Thank you", "Danke dir", "Merci à vous", "Gracias"}},
         "(FRANCE): a formal form of address"},
        {{"spanishUsted", {}, {"And you?", "Und du?", "Et toi\u00A0?", "¿Y usted?"}},
         "(MEXICO): a formal form of address"},
        {{"straightQuotes", {}, {"Say \"Hi\"", "Sag \"Hallo\"", "Dis «\u00A0Salut\u00A0»", "Di «Hola»"}},
         "(GERMAN): quotes of another language"},
        {{"talkBoxQuotes", {}, {"Say ¨Hi¨", "Sag „Hallo“", "Dis «\u00A0Salut\u00A0»", "Di ¨Hola¨"}},
         "(MEXICO): quotes of another language"},
        {{"englishCurly", {}, {"Say “Hi”", "Sag „Hallo“", "Dis “Salut”", "Di «Hola»"}},
         "(FRANCE): quotes of another language"},
    };
    for (const Case& c : cases) {
        const std::string found = listed(rowProblems(c.row));
        // Only the expected fault has to be present; a row may report others beside it.
        EXPECT_NE(found.find(c.fault), std::string::npos) << c.row.getter << ":" << found;
    }

    // Only getter and pick count for tableProblems, so the differing texts do not matter, nor does
    // "No" being the same in English and Spanish.
    const TextRow twice[] = {{"yesNo", {.line = 1}, {"Yes", "Ja", "Oui", "Sí"}},
                             {"yesNo", {.line = 1}, {"No", "Nein", "Non", "No"}}};
    const TextRow elsewhere[] = {{"yesNo", {.line = 2}, {"No", "Nein", "Non", "No"}}};
    const std::span<const TextRow> families[] = {twice, elsewhere};
    const std::string found = listed(tableProblems(families));
    EXPECT_NE(found.find("yesNo: one line given twice"), std::string::npos) << found;
    EXPECT_NE(found.find("yesNo: in two families"), std::string::npos) << found;
}

TEST(TextData, TheCheckLetsMarkedAndPlainRowsThrough) {
    // Near misses, row by row. "<3" is no markup because a digit follows the "<", and the "%" that
    // ends "100%" has nothing after it to form a placeholder. "¿Listo...?" passes because an
    // ellipsis does not close the sentence that "¿" opened. The rows of words the pet listens for
    // escape only the apostrophe and formal address rules, so "Votre nom" still needs its no-break
    // space before the "?".
    const std::vector<TextRow> rows{
        sameInAll("buttonExtraWalkCoins", {}, "*2x!*"),
        {"translatewords",
         {.key = "name"},
         {"name", "name", "prénom", ""},
         Untranslated::german | Untranslated::spanish},
        {"translatewords", {.key = "rich2"}, {"", "wird", "devenir", "hacerme"}, Untranslated::english},
        {"heart", {}, {"I <3 you :)", "Ich hab dich lieb <3", "Je t’aime\u00A0!", "¡Te quiero! 100%"}},
        // What the pet listens for keeps its plain, even formal, forms; the marked hints show them.
        {"translatewords", {.key = "you"}, {"you", "dich", "vous", "tú"}},
        {"secretSetTextHint", {.line = 10}, {"Your name?", "Dein Name?", "Votre nom\u00A0?", "¿Tu nombre?"}},
        // "Sie" that opens a sentence may be "they"; a part after a value opens in the part before.
        {"facts", {}, {"They live long.", "Sie werden alt.", "Ils vivent longtemps.", "Viven mucho."}},
        {"tail", {}, {" levels to go!", " Level noch!", " niveaux encore\u00A0!", " niveles más!"}},
        {"typography",
         {},
         {"Say \"Hi\" at 10:30 :) 3.50 $!", "Sag „Hallo“ um 10:30 :)",
          "Dis «\u00A0Salut\u00A0» à 10:30 :) Ah\u00A0?!",
          "Di «Hola» a las 10:30 :) ¡Solo 3.50 $! ¿Listo...?"}},
    };
    for (const TextRow& row : rows)
        EXPECT_TRUE(rowProblems(row).empty()) << row.getter << ":" << listed(rowProblems(row));
}

} // namespace
} // namespace paw::test
