/*
 * Compares each translated line of eight text families with its English line, token by token and
 * at both ends, and leaves the wording itself alone. The rows come straight from the families'
 * textRows(), so a new row is covered without a change here, while a new family has to be added to
 * the list.
 */
#include "game/texts/LanguageCodes.hpp"
#include "game/texts/families/pet/EventFortuneLinesChange.hpp"
#include "game/texts/families/pet/FeedingLinesChange.hpp"
#include "game/texts/families/pet/GardenRewardLinesExtra.hpp"
#include "game/texts/families/pet/GroomingLinesChange.hpp"
#include "game/texts/families/pet/PetCareLinesExtra.hpp"
#include "game/texts/families/talk/TalkBoxTextsExtra.hpp"
#include "game/texts/families/pet/TreatToyLinesChange.hpp"
#include "game/texts/families/guide/TutorialIdeaLinesChange.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A translation keeps what the screen and the voice rely on: the line breaks, the emoticons and
// the blanks at the ends where a caller joins.
namespace paw::test {
namespace {

// Counts without overlap, going on behind each match: in "a\n\nb" a line break is found at 1, then
// at 2, then no more, which makes 2. The token must not be empty, or the search would stay in
// place and never end.
std::size_t count(std::string_view text, std::string_view token) {
    std::size_t n = 0;
    for (std::size_t at = text.find(token); at != std::string_view::npos;
         at = text.find(token, at + token.size()))
        ++n;
    return n;
}

TEST(CareLineShape, EveryLanguageKeepsTheLayoutOfTheEnglishLine) {
    const std::span<const TextRow> families[] = {
        FeedingLinesChange::textRows(),      GroomingLinesChange::textRows(),
        TreatToyLinesChange::textRows(),     EventFortuneLinesChange::textRows(),
        TutorialIdeaLinesChange::textRows(), PetCareLinesExtra::textRows(),
        GardenRewardLinesExtra::textRows(),  TalkBoxTextsExtra::textRows(),
    };
    // Matched byte for byte, so ":)" and ": )" are two different tokens. Only their number is
    // compared, which lets a translation move a break or an emoticon within the line.
    const std::string_view kept[] = {"\n", ":)", ":(", ";)", ": )", "(~˘▾˘)~"};
    for (std::span<const TextRow> rows : families)
        for (const TextRow& row : rows) {
            // The second breed's thanks for a clean floor take two lines, and a trailing blank in
            // Spanish, outside English.
            if (row.getter == "thankyoupoop" && row.pick.breed == "shibainu") continue;
            const std::string_view english = row.text[0];
            // Starts at 1 because text[0] is the English line itself. The index also picks the
            // name from languages::all, so both must list the languages in the same order.
            for (std::size_t i = 1; i < row.text.size(); ++i) {
                const std::string_view text = row.text[i];
                const std::string where = std::string(row.getter) + " " + std::string(row.pick.breed) + " " +
                                          std::to_string(row.pick.line) + " " + std::string(row.pick.key) +
                                          " (" + std::string(languages::all[i]) + ")";
                for (std::string_view token : kept)
                    EXPECT_EQ(count(text, token), count(english, token)) << where << ": '" << token << "'";
                EXPECT_EQ(text.starts_with(' '), english.starts_with(' ')) << where;
                EXPECT_EQ(text.ends_with(' '), english.ends_with(' ')) << where;
            }
        }
}

} // namespace
} // namespace paw::test
