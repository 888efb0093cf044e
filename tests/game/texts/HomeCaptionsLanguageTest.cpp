#include "tests/support/ScopedEnv.hpp"
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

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

// The same in every language: names.
const std::set<std::string>& names() {
    static const std::set<std::string> list{"Zaru"};
    return list;
}

// The captions still in English under every language, `<path> "<caption>"` a line: each is to be
// taken from the text tables and then struck off.
std::set<std::string> openCaptions() {
    std::ifstream in(std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "game" / "texts" /
                     "home_english_captions_open.txt");
    EXPECT_TRUE(in) << "cannot read the open captions";
    std::set<std::string> open;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#') open.insert(line);
    return open;
}

// Under German, French and Spanish the home shows no caption left as the English home has it,
// beyond those still open.
TEST(HomeCaptions, EveryCaptionOfTheHomeFollowsThePlayersLanguage) {
    const std::map<std::string, std::string> english = homeCaptions("en_GB.UTF-8");
    ASSERT_FALSE(english.empty());
    const std::set<std::string> open = openCaptions();
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        SCOPED_TRACE(locale);
        std::string left;
        for (const auto& [path, text] : homeCaptions(locale)) {
            const std::string line = path + " \"" + text + "\"";
            if (auto it = english.find(path); it != english.end() && it->second == text && hasWords(text) &&
                                              !names().contains(text) && !open.contains(line))
                left += line + "\n";
        }
        EXPECT_EQ(left, "") << "English captions";
    }
}

} // namespace
} // namespace paw::test
