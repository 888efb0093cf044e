#include "game/talk/TalkKeyphrases.hpp"
#include "tests/platform/speech/SpokenSet.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// The game's phrases and everyday sentences in two of the set's voices (a woman's US English and
// a man's British English) at the quicker speed: nearly every phrase is heard as itself, nearly
// no sentence gives a phrase. The benchmark measures all six voices at both speeds.
TEST(SpokenPhrases, AreHeardAsThemselvesAndOrdinaryTalkAsAMiss) {
    const std::vector<std::string> voices = {"en-us+f3", "en-gb"};
    const std::vector<int> speeds = {190};
    const std::vector<SpokenLine> said = spokenSet(spokenKeyphrases(), voices, speeds);
    SetListener listener(spokenKeyphrases());
    if (said.empty() || !listener.ready()) GTEST_SKIP() << "espeak-ng or pocketsphinx-en-us is not installed";
    std::string wrong;
    int hits = 0;
    for (const SpokenLine& line : said) {
        const std::optional<std::string> heard = listener.heard(*line.clip);
        if (heard == line.text)
            ++hits;
        else
            wrong += line.voice + " " + std::to_string(line.wordsPerMinute) + " \"" + line.text + "\" -> \"" +
                     heard.value_or("(miss)") + "\"\n";
    }
    int keywords = 0;
    for (const SpokenLine& line : spokenSet(ordinarySentences(), voices, speeds)) {
        const std::optional<std::string> heard = listener.heard(*line.clip);
        keywords += heard.has_value();
        if (heard)
            wrong += line.voice + " " + std::to_string(line.wordsPerMinute) + " \"" + line.text + "\" -> \"" +
                     *heard + "\"\n";
    }
    const double heardShare = static_cast<double>(hits) / static_cast<double>(said.size());
    const double keywordShare = keywords / static_cast<double>(ordinarySentences().size() * voices.size() * speeds.size());
    EXPECT_GE(heardShare, 0.85) << wrong;
    EXPECT_LE(keywordShare, 0.05) << wrong;
}

} // namespace
} // namespace paw::test
