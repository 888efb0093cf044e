#include "tests/game/texts/TextRowCheck.hpp"

#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

std::string listed(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems)
        out += "\n  " + p;
    return out;
}

template <class Table> void expectSoundTable() {
    const auto families = Table::familyRows();
    std::vector<std::string> problems = tableProblems(families);
    for (std::span<const TextRow> rows : families) {
        EXPECT_FALSE(rows.empty());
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

TEST(TextData, EveryRowOfLanguageChangeClassIsTranslatedAndPlain) {
    expectSoundTable<LanguageChangeClass>();
}

TEST(TextData, TheCheckFindsEachFault) {
    struct Case {
        TextRow row;
        std::string fault;
    };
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
        {{"frenchSpace", {}, {"Hello!", "Hallo!", "Bonjour !", "¡Hola!"}}, "(FRANCE): a plain space before"},
    };
    for (const Case& c : cases) {
        const std::string found = listed(rowProblems(c.row));
        EXPECT_NE(found.find(c.fault), std::string::npos) << c.row.getter << ":" << found;
    }

    const TextRow twice[] = {{"yesNo", {.line = 1}, {"Yes", "Ja", "Oui", "Sí"}},
                             {"yesNo", {.line = 1}, {"No", "Nein", "Non", "No"}}};
    const TextRow elsewhere[] = {{"yesNo", {.line = 2}, {"No", "Nein", "Non", "No"}}};
    const std::span<const TextRow> families[] = {twice, elsewhere};
    const std::string found = listed(tableProblems(families));
    EXPECT_NE(found.find("yesNo: one line given twice"), std::string::npos) << found;
    EXPECT_NE(found.find("yesNo: in two families"), std::string::npos) << found;
}

TEST(TextData, TheCheckLetsMarkedAndPlainRowsThrough) {
    const std::vector<TextRow> rows{
        sameInAll("buttonExtraWalkCoins", {}, "*2x!*"),
        {"translatewords",
         {.key = "name"},
         {"name", "name", "prénom", ""},
         Untranslated::german | Untranslated::spanish},
        {"translatewords", {.key = "rich2"}, {"", "wird", "devenir", "hacerme"}, Untranslated::english},
        {"heart", {}, {"I <3 you :)", "Ich hab dich lieb <3", "Je t’aime\u00A0!", "¡Te quiero! 100%"}},
    };
    for (const TextRow& row : rows)
        EXPECT_TRUE(rowProblems(row).empty()) << row.getter << ":" << listed(rowProblems(row));
}

} // namespace
} // namespace paw::test
