/*
 * Feeds links to InviteLink::parse and checks the kind, value, inviter id and inviter name it
 * reads out of them. The parameterized cases cover the splitting and cleaning rules one at a time,
 * and separate tests cover the length limit, a missing inviter and links made by the builders. No
 * game is started, as parsing works on the string alone.
 */
#include "game/cloud/links/InviteLink.hpp"

#include "engine/math/Utf8.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace paw::test {
namespace {

struct ReceivedCase {
    const char* name;
    std::string link;
    InviteLink::Kind kind;
    std::string value;
    std::string inviterId;
    std::string inviterName;
};

// Builds a link in the shape the parser expects, so a case spells out just the part after the
// prefix.
std::string invite(const std::string& rest) {
    return std::string(InviteLink::domain) + std::string(InviteLink::prefix) + rest;
}

struct ReceivedLink : ::testing::TestWithParam<ReceivedCase> {};

TEST_P(ReceivedLink, ReadsTheKindTheInviterAndTheName) {
    const ReceivedCase& c = GetParam();
    const std::optional<InviteLink> got = InviteLink::parse(c.link);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, c.kind);
    EXPECT_EQ(got->value, c.value);
    EXPECT_EQ(got->inviterId, c.inviterId);
    EXPECT_EQ(got->inviterName, c.inviterName);
}

using Kind = InviteLink::Kind;
// The value is what follows the first equals sign, or the whole link when there is none, and it
// stays uncleaned. The name is cleaned: in "U1friendInviteAnU1friendInviteBo" the id is U1, and
// removing the id and marker from the remaining "AnU1friendInviteBo" gives "AnBo".
INSTANTIATE_TEST_SUITE_P(
    Links, ReceivedLink,
    ::testing::Values(
        ReceivedCase{"Referral", invite("U9"), Kind::Referral, "U9", "", ""},
        ReceivedCase{"NoEqualsSign", "https://pawville.link/U9", Kind::Referral, "https://pawville.link/U9", "", ""},
        ReceivedCase{"MarkupKeptAsTyped", invite("U1friendInviteZo\u00eb & <b>Max</b>"), Kind::FriendRequest,
                     "U1friendInviteZo\u00eb & <b>Max</b>", "U1", "Zo\u00eb & <b>Max</b>"},
        ReceivedCase{"IdAndMarkerLeaveTheName", invite("U1friendInviteAnU1friendInviteBo"), Kind::FriendRequest,
                     "U1friendInviteAnU1friendInviteBo", "U1", "AnBo"},
        ReceivedCase{"ControlCharactersDropped", invite("U1friendInviteZo\x01\n\x7f\u0085\u00eb"),
                     Kind::FriendRequest, "U1friendInviteZo\x01\n\x7f\u0085\u00eb", "U1", "Zo\u00eb"},
        ReceivedCase{"OnlyTheFirstEqualsSignCuts", invite("U1friendInviteA=B"), Kind::FriendRequest,
                     "U1friendInviteA=B", "U1", "A=B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReceivedLinkName, ALongNameIsCutAtWholeCharacters) {
    std::string name;
    // One-byte and two-byte characters alternate, giving 200 characters in 300 bytes, so a limit
    // counted in bytes would give a different result from one counted in characters.
    for (int i = 0; i < 200; ++i)
        name += i % 2 ? "\u00e9" : "m";
    const std::optional<InviteLink> got = InviteLink::parse(invite("U1friendInvite" + name));
    ASSERT_TRUE(got);
    EXPECT_EQ(engine::utf8Characters(got->inviterName), InviteLink::nameCharacters);
    EXPECT_EQ(got->inviterName, name.substr(0, engine::utf8PrefixBytes(name, InviteLink::nameCharacters)));
}

// The marker comes first here, which leaves the id before it empty, and parse then returns no link
// at all.
TEST(ReceivedLinkName, AFriendInviteWithoutAnInviterIsNothing) {
    EXPECT_FALSE(InviteLink::parse(invite("friendInviteMax")));
}

TEST(BuiltLink, AFriendInviteReadsBackAsItsInviterAndName) {
    const std::optional<InviteLink> got = InviteLink::parse(InviteLink::friendInvite("U7", "Zo\u00eb"));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, Kind::FriendRequest);
    EXPECT_EQ(got->inviterId, "U7");
    EXPECT_EQ(got->inviterName, "Zo\u00eb");
    EXPECT_EQ(InviteLink::parse(InviteLink::referral("U7"))->value, "U7");
}

} // namespace
} // namespace paw::test
