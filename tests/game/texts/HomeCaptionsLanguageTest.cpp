#include "tests/support/ScopedEnv.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/LanguageCodes.hpp"
#include "game/texts/TextLookup.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace paw::test {
namespace {

// Every caption of the home by object path, shown or not: the windows it opens later too.
void collectCaptions(const nlohmann::ordered_json& objects, const std::string& parent,
                     std::map<std::string, std::string>& out) {
    for (const auto& o : objects) {
        const std::string path = parent + "/" + o["name"].get<std::string>();
        if (o.contains("text")) out.emplace(path, o["text"].get<std::string>());
        collectCaptions(o["children"], path, out);
    }
}

std::map<std::string, std::string> homeCaptions(const char* locale) {
    ScopedEnv language("LC_ALL", locale);
    ScriptedRun run(firstRunGateScript());
    run.pastTheTutorial();
    const auto home = run.runUntil(ScriptedRun::homeIdleAt);
    EXPECT_EQ(home["scene"], "MainActivity");
    std::map<std::string, std::string> captions;
    collectCaptions(home["objects"], "", captions);
    return captions;
}

// Words, not numbers, amounts or marks.
bool hasWords(const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); }) >= 2;
}

// The same in every language: names, and each language's own name on the language choice.
const std::set<std::string>& names() {
    static const std::set<std::string> list{"Zaru",     "Pawville",  "Quibbo",  "English",
                                            "Deutsche", "Française", "Española"};
    return list;
}

// The texts the tables hold, on purpose, as the English ones in that language ("OK", "XP").
template <class Table> void addSameAsEnglish(std::size_t language, std::set<std::string>& out) {
    for (std::span<const TextRow> rows : Table::familyRows())
        for (const TextRow& row : rows)
            if (row.text[language] == row.text[0]) out.emplace(row.text[0]);
}

std::set<std::string> sameAsEnglishIn(std::string_view code) {
    const std::size_t language = *languageIndex(code);
    std::set<std::string> same;
    addSameAsEnglish<LanguageClassExtra>(language, same);
    addSameAsEnglish<LanguageChangeClass>(language, same);
    return same;
}

// Under German, French and Spanish the home shows no caption left as the English home has it.
TEST(HomeCaptions, EveryCaptionOfTheHomeFollowsThePlayersLanguage) {
    const std::map<std::string, std::string> english = homeCaptions("en_GB.UTF-8");
    ASSERT_FALSE(english.empty());
    for (auto [locale, code] :
         {std::pair{"de_DE.UTF-8", languages::german}, std::pair{"fr_FR.UTF-8", languages::france},
          std::pair{"es_ES.UTF-8", languages::mexico}}) {
        SCOPED_TRACE(locale);
        const std::set<std::string> same = sameAsEnglishIn(code);
        std::string left;
        for (const auto& [path, text] : homeCaptions(locale))
            if (auto it = english.find(path); it != english.end() && it->second == text && hasWords(text) &&
                                              !names().contains(text) && !same.contains(text))
                left += path + " \"" + text + "\"\n";
        EXPECT_EQ(left, "") << "English captions";
    }
}

} // namespace
} // namespace paw::test
