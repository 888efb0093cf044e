/*
 * Checks the text form of a tree in both directions: what parsing accepts and tidies, what it
 * refuses, and the order in which keys come out. The tests go through one small helper that gives
 * the parsed tree or nothing.
 */
#include "cloud/Tree.hpp"

#include <gtest/gtest.h>

namespace paw::cloud {
namespace {

// The reason for a refusal is dropped, since the tests only ask whether there is a tree.
std::optional<Tree> parse(std::string_view text) {
    std::string why;
    return parseRaw(text, why);
}

TEST(CloudTree, RendersCompactlyAndReadsBack) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases{
        {R"({ "a" : [1, 2, 3] })", R"({"a":[1,2,3]})"},
        {R"({"x":"\u00fc"})", R"({"x":"\u00fc"})"},
        {"\"\xc3\xbc\"", R"("\u00fc")"},
        {"0.1", "0.1"},
        {"1234.56", "1234.56"},
        {"-7", "-7"},
        {"1e3", "1000.0"},
        // Nothing held: nulls and empty lists go.
        {R"({"a":null,"b":{},"c":[],"d":1})", R"({"d":1})"},
        // A list with a hole is an object keyed by position.
        {R"([1,null,3])", R"({"0":1,"2":3})"},
        {R"({"1":"b","0":"a"})", R"(["a","b"])"},
    };
    for (const Case& c : cases) {
        const auto tree = parse(c.in);
        ASSERT_TRUE(tree) << c.in;
        EXPECT_EQ(renderRaw(*tree), c.out) << c.in;
        EXPECT_EQ(parse(c.out), tree) << c.out;
    }
}

TEST(CloudTree, RefusesWhatAStoreMustNotHold) {
    // The last text is the limit's worth of letters plus two quotes, so it is two bytes too long.
    std::vector<std::string> refused{"{\"a\":", "[1,]", "\"\xff\"",
                                     std::string(33, '[') + std::string(33, ']'),
                                     "\"" + std::string(kMaxRawBytes, 'x') + "\""};
    // Dumping the key escapes the control character, so the text stays valid JSON and only the key
    // can be at fault.
    for (std::string key : {"a.b", "a/b", "a#", "$a", "a[", "a]", "a\x01", ""})
        refused.push_back("{" + Tree(key).dump() + ":1}");
    for (const std::string& text : refused)
        EXPECT_FALSE(parse(text)) << text.substr(0, 40);
    // 32 levels pass where 33 were refused above.
    EXPECT_TRUE(parse(std::string(32, '[') + "1" + std::string(32, ']')));
}

TEST(CloudTree, IntegerKeysComeFirstByValueThenTheRestByteByByte) {
    // "01" has a leading zero and 2147483648 is one more than a signed 32-bit integer holds, so
    // both sort as text, after 10.
    const Tree t = *parse(R"({"B":1,"10":1,"a":1,"2":1,"-3":1,"01":1,"2147483648":1})");
    EXPECT_EQ(orderedKeys(t), (std::vector<std::string>{"-3", "2", "10", "01", "2147483648", "B", "a"}));
}

} // namespace
} // namespace paw::cloud
