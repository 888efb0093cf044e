/*
 * Checks the CloudGet helpers that turn raw JSON text into integers, integer lists, floats and
 * plain text, and the builder of level keys. The number parsers answer with an optional: malformed
 * or overflowing input gives nullopt instead of a partial or default value. That lets a caller
 * tell bad cloud data from an empty list or a zero.
 */
#include "game/cloud/CloudGet.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using IntArray = CloudGet::IntArray;
using Parse = std::optional<IntArray> (*)(std::string_view);

// The function pointer lets three parsers share one table; parser is only the label in a failure
// message.
struct ListCase {
    const char* parser;
    Parse parse;
    const char* text;
    std::optional<IntArray> values;
};

// An empty list is a valid result, not a failure. 2147483647 is the largest 32-bit int, so one
// more is refused rather than wrapped, and one bad piece discards the whole list. The pieces
// parser also takes a bare number, list accepts braces for brackets, and achievements tolerates
// outer spaces and a doubled bracket.
TEST(RawJson, IntegerListsParseWholeOrNotAtAll) {
    const Parse pieces = &CloudGet::intPieces;
    const Parse list = &CloudGet::convertJsonToIntArray;
    const Parse achievements = &CloudGet::convertJsonToIntArrayAchivements;
    const ListCase cases[] = {
        {"pieces", pieces, "12", IntArray{12}},
        {"pieces", pieces, "[1,2,3]", IntArray{1, 2, 3}},
        {"pieces", pieces, "[]", IntArray{}},
        {"pieces", pieces, "[-4,2147483647]", IntArray{-4, 2147483647}},
        {"pieces", pieces, "[2147483648]", std::nullopt},
        {"pieces", pieces, "\"x\"", std::nullopt},
        {"pieces", pieces, "[1,,2]", std::nullopt},
        {"pieces", pieces, "[1.5]", std::nullopt},
        {"pieces", pieces, "[", std::nullopt},
        {"list", list, "[1,2]", IntArray{1, 2}},
        {"list", list, "[]", IntArray{}},
        {"list", list, "{1,2}", IntArray{1, 2}},
        {"list", list, "[1,a]", std::nullopt},
        {"achievements", achievements, " [1,2,3,4] ", IntArray{1, 2, 3, 4}},
        {"achievements", achievements, "[[1,2]]", IntArray{1, 2}},
        {"achievements", achievements, "[1,true]", std::nullopt},
    };
    for (const ListCase& c : cases)
        EXPECT_EQ(c.parse(c.text), c.values) << c.parser << " of " << c.text;
}

TEST(RawJson, TextsAndNumbers) {
    EXPECT_EQ(CloudGet::removeQoutationMarks("\"500\""), "500");
    EXPECT_EQ(CloudGet::removeQoutationMarks("500"), "500");
    EXPECT_EQ(CloudGet::convertJsonToIntWithoutBrackets("500"), 500);
    // A space inside is refused, not skipped to make 500, and empty text is not read as 0.
    EXPECT_EQ(CloudGet::convertJsonToIntWithoutBrackets("5 00"), std::nullopt);
    EXPECT_EQ(CloudGet::convertJsonToIntWithoutBrackets(""), std::nullopt);
    EXPECT_EQ(CloudGet::convertJsonToFloat("42.5"), 42.5f);
    EXPECT_EQ(CloudGet::convertJsonToFloat("1e+50"), std::nullopt) << "no float holds it";
    EXPECT_EQ(CloudGet::convertJsonToFloat("x"), std::nullopt);
}

// Three digits are a minimum width: 7 is padded to 007, 1234 is kept whole.
TEST(RawJson, LevelKeysHaveAtLeastThreeDigits) {
    const std::pair<int, const char*> cases[] = {{0, "Level.000.StarsCount"},
                                                 {7, "Level.007.StarsCount"},
                                                 {11, "Level.011.StarsCount"},
                                                 {1234, "Level.1234.StarsCount"}};
    for (const auto& [level, key] : cases)
        EXPECT_EQ(CloudGet::GetLevelKey(level), key);
}

} // namespace
} // namespace paw::test
