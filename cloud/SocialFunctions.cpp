/*
 * Carries out the actions between two players: friendships, gifts and walk invitations. The caller
 * asks has about a name, then run checks the claimed id and passes the arguments to one handler. A
 * handler reads the store, makes its checks and only then appends to the caller's list of writes;
 * it stores nothing itself. The walk functions depend on each other, as an answer is accepted only
 * where an invitation entry exists.
 */
#include "cloud/SocialFunctions.hpp"

#include "cloud/Secrets.hpp"

#include <cstdio>

namespace paw::cloud {

namespace {

constexpr int kGiftIdRandom = 8;
constexpr const char* kDone = "ok";

Failure refused(std::string why) {
    return {FailureKind::Permission, std::move(why)};
}

Failure invalid(std::string why) {
    return {FailureKind::Invalid, std::move(why)};
}

// A named text value; empty when it is missing or not text.
std::string text(const Tree& args, const char* name) {
    const auto it = args.find(name);
    return it != args.end() && it->is_string() ? it->get<std::string>() : std::string();
}

NodePath at(const std::string& path) {
    return NodePath::parse(path).value_or(NodePath{});
}

Write put(const std::string& path, Tree value) {
    return {Database::Main, at(path), std::move(value)};
}

// Keys sort byte by byte, so a zero-padded time orders gifts by arrival; the random tail keeps two
// gifts of one millisecond apart.
std::string timeOrderedId(std::int64_t now) {
    char digits[32];
    // Fifteen digits keep text order equal to number order: 1700000000000 becomes
    // "001700000000000", which sorts after "000999999999999".
    std::snprintf(digits, sizeof digits, "%015lld", static_cast<long long>(now));
    return std::string(digits) + "-" + randomToken(kGiftIdRandom);
}

} // namespace

// The store and the gift rules are held by reference and must outlive this object. The time and
// uid are fixed here, so an object serves one caller at one moment.
SocialFunctions::SocialFunctions(Store& store, const GiftRules& gifts, std::int64_t now, std::string uid)
    : store_(store), gifts_(gifts), now_(now), uid_(std::move(uid)) {}

bool SocialFunctions::has(const std::string& name) {
    // Keep this list in step with run, which checks no name for its last case.
    return name == "saveFriend" || name == "deleteFriend" || name == "sendGiftFriend" ||
           name == "walkInvite" || name == "walkInviteAccept";
}

Answer<std::string> SocialFunctions::run(const std::string& name, const Tree& args,
                                         std::vector<Write>& writes) {
    // A missing or non-text yourID reads as empty and is compared like any other value.
    if (text(args, "yourID") != uid_) return refused("yourID is not the signed-in player");
    if (name == "saveFriend") return saveFriend(args, writes);
    if (name == "deleteFriend") return deleteFriend(args, writes);
    if (name == "sendGiftFriend") return sendGiftFriend(args, writes);
    if (name == "walkInvite") return walkInvite(args, writes);
    // Any name not matched above ends here, so has must have accepted the name first.
    return walkInviteAccept(args, writes);
}

Tree SocialFunctions::read(const std::string& path) {
    const auto p = NodePath::parse(path);
    // A path that does not parse reads as null, just like a node with nothing in it.
    return p ? store_.read(Database::Main, *p) : Tree();
}

bool SocialFunctions::isAccount(const std::string& uid) {
    // The key check comes first, and callers rely on it before they join the uid into a path.
    return validKey(uid) && store_.record(kAccountsBorn, uid).has_value();
}

bool SocialFunctions::areFriends(const std::string& a, const std::string& b) {
    // Looks only at a's own list, and b must also have an account record.
    return isAccount(b) && !read(a + "/friends/" + b).is_null();
}

std::string SocialFunctions::nameOf(const std::string& uid) {
    const Tree name = read(uid + "/GeneralData/name");
    return name.is_string() && !name.get<std::string>().empty() ? name.get<std::string>() : kNoName;
}

Answer<std::string> SocialFunctions::saveFriend(const Tree& args, std::vector<Write>& writes) {
    const std::string inviter = text(args, "inviterID");
    if (inviter == uid_ || !isAccount(inviter)) return refused("the inviter is not another player");
    if (!store_.record(kFriendInvitations, inviter)) return refused("the inviter has sent no invitation");
    // The names are the records', whatever the link that brought the invitation said.
    const std::string mine = uid_ + "/friends/" + inviter;
    const std::string theirs = inviter + "/friends/" + uid_;
    const Tree inviterName = nameOf(inviter);
    const Tree callerName = nameOf(uid_);
    // Each side is written only if its stored name differs. Repeating the call with unchanged
    // names adds no writes, while a changed name is refreshed.
    if (read(mine) != inviterName) writes.push_back(put(mine, inviterName));
    if (read(theirs) != callerName) writes.push_back(put(theirs, callerName));
    return std::string(kDone);
}

Answer<std::string> SocialFunctions::deleteFriend(const Tree& args, std::vector<Write>& writes) {
    const std::string other = text(args, "friendID");
    // Only the key's form is checked, not the account, so an entry can be removed even when the
    // other id has no account record.
    if (!validKey(other)) return invalid("friendID is not a player id");
    // Both directions go, each only if present; deleting a friendship that does not exist still
    // answers ok.
    for (const std::string& path : {uid_ + "/friends/" + other, other + "/friends/" + uid_})
        if (!read(path).is_null()) writes.push_back(put(path, nullptr));
    return std::string(kDone);
}

Answer<std::string> SocialFunctions::sendGiftFriend(const Tree& args, std::vector<Write>& writes) {
    const std::string other = text(args, "friendID");
    const std::string item = text(args, "giftSendID");
    const std::string quantity = text(args, "quantity");
    if (other == uid_ || !areFriends(uid_, other)) return refused("gifts go to friends only");
    if (!gifts_.allows(item, quantity)) return invalid("not a gift: " + item + " x " + quantity);
    // The receiver reads the sender after the key's one "=".
    const std::string key = timeOrderedId(now_) + "=" + uid_;
    // With item "bone" and quantity "2" the value is {"bone": {"quantity": "2"}}; the quantity
    // stays text.
    writes.push_back(put(other + "/gifts/" + key, Tree{{item, {{"quantity", quantity}}}}));
    return std::string(kDone);
}

Answer<std::string> SocialFunctions::walkInvite(const Tree& args, std::vector<Write>& writes) {
    const std::string other = text(args, "friendID");
    if (other == uid_ || !areFriends(uid_, other)) return refused("walks are with friends only");
    // The key is the caller's uid, so a second invitation to the same friend replaces the first
    // one's time.
    writes.push_back(put(other + "/walk/" + uid_, now_));
    return std::string(kDone);
}

Answer<std::string> SocialFunctions::walkInviteAccept(const Tree& args, std::vector<Write>& writes) {
    const std::string inviter = text(args, "inviterID");
    const auto accept = args.find("accept");
    // The type test must precede get. It turns down the text "1", 1.0 and true, leaving just the
    // integers 1 and 2.
    const bool answer = accept != args.end() && accept->is_number_integer() &&
                        (accept->get<std::int64_t>() == 1 || accept->get<std::int64_t>() == 2);
    if (!answer) return invalid("accept is 1 or 2");
    // This is the entry walkInvite wrote: when A invites B, it lies at B/walk/A.
    if (inviter == uid_ || !isAccount(inviter) || read(uid_ + "/walk/" + inviter).is_null())
        return refused("no invitation to answer");
    // The answer goes into the inviter's tree under their own uid: B accepting A's invitation with
    // 1 writes 1 at A/walk/A/B. The invitation entry itself stays.
    writes.push_back(put(inviter + "/walk/" + inviter + "/" + uid_, accept->get<std::int64_t>()));
    return std::string(kDone);
}

} // namespace paw::cloud
