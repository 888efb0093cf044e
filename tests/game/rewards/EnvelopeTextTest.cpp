#include "game/rewards/message/envelopeClickedLogic.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// An escape needs four hex digits in either case; a shorter or non-hex one stays as typed. A
// surrogate pair joins into one character, while a lone half is kept as text.
TEST(EnvelopeText, EscapesDecodeToTheirCharactersAndNothingElseChanges) {
    const struct {
        const char* escaped;
        const char* decoded;
    } cases[] = {
        {R"(gr\u00fcn)", "grün"},
        {R"(\u00FC)", "ü"},
        {R"(\uzzzz)", R"(\uzzzz)"},
        {R"(\u00f)", R"(\u00f)"},
        {R"(a\nb \"q\")", R"(a\nb \"q\")"},
        {R"(\u20ac\u0041)", "€A"},
        {R"(\ud83d\udc36)", "🐶"},
        {R"(\ud83d alone)", R"(\ud83d alone)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(envelopeClickedLogic::DecodeEncodedNonAsciiCharacters(c.escaped), c.decoded) << c.escaped;
}

TEST(EnvelopeText, CharactersFromOneHundredTwentyEightEncodeAsLowercaseEscapes) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"é", R"(\u00e9)"}, {"Grüße", R"(Gr\u00fc\u00dfe)"}, {"€", R"(\u20ac)"}, {"🐶", R"(\ud83d\udc36)"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(envelopeClickedLogic::EncodeNonAsciiCharacters(c.text), c.encoded) << c.text;
        // Decoding the result must give the input back, also for the dog, which takes two escapes.
        EXPECT_EQ(envelopeClickedLogic::DecodeEncodedNonAsciiCharacters(c.encoded), c.text) << c.text;
    }
}

} // namespace
} // namespace paw::test
