#include "engine/math/TextCase.hpp"
#include "engine/math/Utf8.hpp"

#include <gtest/gtest.h>

namespace paw::engine {
namespace {

constexpr std::string_view kBad = "\xEF\xBF\xBD"; // U+FFFD

TEST(Utf8Test, EachByteThatStartsNoCharacterBecomesOneReplacement) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Bramzo", "Bramzo"},
        {"h\xC3\xA9llo \xF0\x9F\x90\xB6", "h\xC3\xA9llo \xF0\x9F\x90\xB6"}, // é and a dog face stay
        {"a\xFF" "b", "a" + std::string(kBad) + "b"},                        // a stray byte
        {"\xC3", std::string(kBad)},                                          // cut off at the end
        {"\xC0\xAF", std::string(kBad) + std::string(kBad)},                  // overlong '/'
        {"\xED\xA0\x80", std::string(kBad) + std::string(kBad) + std::string(kBad)}, // a surrogate
        {"\xF4\x90\x80\x80", std::string(kBad) + std::string(kBad) + std::string(kBad) + std::string(kBad)},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(validUtf8(c.in), c.out);
        EXPECT_EQ(validUtf8(c.out), c.out) << "valid text stays as it is";
    }
}

TEST(Utf8Test, LengthsCountCharactersNotBytes) {
    const std::string text = "d\xC3\xA9j\xC3\xA0 \xF0\x9F\x90\xB6";
    EXPECT_EQ(utf8Characters(text), 6u);
    EXPECT_EQ(text.substr(0, utf8PrefixBytes(text, 2)), "d\xC3\xA9");
    EXPECT_EQ(utf8PrefixBytes(text, 99), text.size());
    // The stored texts count 16-bit units: the dog face is two, a replaced byte one.
    EXPECT_EQ(utf16Units(text).size(), 7u);
    EXPECT_EQ(utf16Units("a\xFF").size(), 2u);
    EXPECT_EQ(utf16Units("a\xFF")[1], u'\xFFFD');
}

} // namespace
} // namespace paw::engine
