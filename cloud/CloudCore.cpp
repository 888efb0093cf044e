/*
 * Serves a game's requests over one Store, which holds both the node trees and the plain records
 * for accounts, sessions, auth codes, requests and links. A request's token is hashed to find its
 * session record, that gives a uid, and the uid is put to the access rules or handed to a social
 * function. Operations that return an Answer run inside guarded, while helpers such as bestScore
 * or longLink let a store exception reach their caller. Steps that read and then change state
 * mostly do so in one store transaction. Expiry is measured in server time, the device clock plus
 * a stored offset.
 */
#include "cloud/CloudCore.hpp"

#include "cloud/AccessRules.hpp"
#include "cloud/Secrets.hpp"
#include "cloud/SocialFunctions.hpp"
#include "cloud/StorageObjects.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>

namespace paw::cloud {

namespace {
// These names are how stored records are found again, so changing one cuts the code off from the
// records already kept under it.
constexpr const char* kAccounts = "account";
constexpr const char* kAuthCodes = "authcode";
constexpr const char* kSessions = "session";
constexpr const char* kClock = "clock";
constexpr const char* kClockOffset = "offset";
constexpr int kCodeLength = 32;
constexpr const char* kRequests = "request";
constexpr const char* kCallTimes = "calls";
// kReferredBy and kReferrals are node keys inside a player's tree, while kReferralCounted names a
// kind of record.
constexpr const char* kReferredBy = "referred_by";
constexpr const char* kReferrals = "referal";
constexpr const char* kReferralCounted = "referral_counted";
constexpr const char* kRemote = "remote";
constexpr const char* kLinks = "link";
constexpr const char* kInbox = "inbox";
constexpr const char* kShortPath = "/l/";
constexpr std::int64_t kMinute = 60 * 1000;
constexpr int kTokenLength = 40;

// Who a friend invitation is from: its "invitedby" value is the inviter's id, "friendInvite" and the
// name. None for any other link (a referral's value is the id alone).
std::optional<std::string> friendInviter(const std::string& longLink) {
    constexpr std::string_view kInvitedBy = "invitedby=";
    constexpr std::string_view kFriendInvite = "friendInvite";
    const auto query = longLink.find('?');
    if (query == std::string::npos) return std::nullopt;
    for (auto at = query + 1; at < longLink.size();) {
        // The last field has no '&' after it, so npos is cut to the link's length; at then passes
        // the end and stops the loop.
        const auto end = std::min(longLink.find('&', at), longLink.size());
        const std::string_view field = std::string_view(longLink).substr(at, end - at);
        at = end + 1;
        if (!field.starts_with(kInvitedBy)) continue;
        const std::string_view value = field.substr(kInvitedBy.size());
        const auto friendInvite = value.find(kFriendInvite);
        if (friendInvite == std::string_view::npos) return std::nullopt;
        return std::string(value.substr(0, friendInvite));
    }
    return std::nullopt;
}

Failure permission() {
    return {FailureKind::Permission, "permission"};
}

// A finished call as the request record keeps it, with when it ran (for the purge).
std::string recorded(const Answer<std::string>& a, std::int64_t now) {
    if (a.ok()) return Tree{{"value", *a.value}, {"at", now}}.dump();
    // The kind is kept as its number and replayed casts it back, so reordering FailureKind would
    // change what the stored failures mean.
    return Tree{{"kind", static_cast<int>(a.failure.kind)}, {"message", a.failure.message}, {"at", now}}.dump();
}

// No record means an offset of 0, the device's own time. Text that is not a number throws, which
// guarded turns into Unavailable.
std::int64_t offsetOf(const std::optional<std::string>& record) {
    return std::stoll(record.value_or("0"));
}

// A session record: its uid, a tab, and when it was last used (none in records from before stamps).
struct SessionRecord {
    std::string uid;
    std::optional<std::int64_t> used;
};

// "abc", a tab and "1000" give uid "abc" used at 1000. Without a tab the whole text is the uid;
// with an unreadable stamp the uid is still kept, and sessionFrom then treats the session as live.
SessionRecord sessionRecord(const std::string& text) {
    const auto tab = text.find('\t');
    if (tab == std::string::npos) return {text, std::nullopt};
    try {
        return {text.substr(0, tab), std::stoll(text.substr(tab + 1))};
    } catch (const std::exception&) {
        return {text.substr(0, tab), std::nullopt};
    }
}

// sessionRecord splits at the first tab, so a uid must not contain one.
std::string sessionText(const std::string& uid, std::int64_t used) {
    return uid + "\t" + std::to_string(used);
}

// Turns the text made by recorded back into the answer the first call gave. The "value" key alone
// tells success from failure, so an empty result text still replays as a success.
Answer<std::string> replayed(const std::string& text) {
    const Tree t = Tree::parse(text, nullptr, false);
    if (!t.is_object()) return Failure{FailureKind::Unavailable, "the request record is damaged"};
    if (t.contains("value")) return t.value("value", "");
    return Failure{static_cast<FailureKind>(t.value("kind", static_cast<int>(FailureKind::Unavailable))),
                   t.value("message", "")};
}
} // namespace

// The store is held by reference and must outlive this object.
CloudCore::CloudCore(Store& store, std::function<std::int64_t()> deviceMilliseconds, GiftRules gifts,
                     std::filesystem::path storeFolder)
    : store_(store), deviceMilliseconds_(std::move(deviceMilliseconds)), gifts_(std::move(gifts)),
      storeFolder_(std::move(storeFolder)) {}

std::optional<std::int64_t> CloudCore::objectSize(const std::string& objectPath) {
    if (storeFolder_.empty()) return std::nullopt;
    const auto file = StorageObjects(storeFolder_).locate(objectPath);
    std::error_code ec;
    // The error_code overload does not throw; on an error its return value is no real size, so ec
    // has to be checked before size is used.
    const auto size = file ? std::filesystem::file_size(*file, ec) : 0;
    if (!file || ec) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

std::string CloudCore::objectBytes(const std::string& objectPath, std::int64_t from, std::int64_t count) {
    const auto file = storeFolder_.empty() ? std::nullopt : StorageObjects(storeFolder_).locate(objectPath);
    if (!file || from < 0 || count <= 0) return {};
    std::ifstream in(*file, std::ios::binary);
    in.seekg(from);
    std::string bytes(static_cast<std::size_t>(count), '\0');
    in.read(bytes.data(), count);
    // Near the end of the file fewer bytes arrive than were asked for: with 10 bytes in the file,
    // from 8 and count 5 give 2 bytes. A start past the end, or a file that cannot be opened,
    // gives an empty string.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// A Failure returned by f passes through unchanged; only a thrown std::exception becomes
// Unavailable. The exception's text goes to the log and not to the caller.
template <class T, class F> Answer<T> CloudCore::guarded(const char* operation, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        spdlog::error("CloudCore.{}: {}", operation, e.what());
        return Failure{FailureKind::Unavailable, "the store is not available"};
    }
}

Answer<Tree> CloudCore::read(const std::string& token, Database db, const NodePath& path) {
    return guarded<Tree>("read", [&]() -> Answer<Tree> {
        // One trip to the store: the node is read with the session and dropped when refused.
        ReadWithRecords got = store_.readWithRecords(db, path, sessionKeys(token));
        const auto uid = sessionFrom(token, got.records);
        // A token the store does not know was forged or has ended: nothing is read for it.
        if (!token.empty() && !uid) return Failure{FailureKind::Unauthenticated, kSessionNotValid};
        // An empty token gets this far with no uid, so the rules decide what a caller who is not
        // signed in may read.
        if (!AccessRules::mayRead(uid, db, path)) return permission();
        return std::move(got.value);
    });
}

Answer<Tree> CloudCore::readFirst(const std::string& token, Database db, const NodePath& path, int limit) {
    return guarded<Tree>("readFirst", [&]() -> Answer<Tree> {
        if (!AccessRules::mayRead(sessionUid(token), db, path)) return permission();
        return store_.readFirst(db, path, limit);
    });
}

Answer<Done> CloudCore::write(const std::string& token, Database db, const NodePath& path,
                              const Tree& value) {
    return guarded<Done>("write", [&]() -> Answer<Done> {
        // Gives the rules a way to look at stored nodes; it reads the main database whichever one
        // the write is for.
        auto current = [&](const NodePath& p) { return store_.read(Database::Main, p); };
        const auto uid = sessionUid(token);
        // Checked inside the write's transaction: a rule that reads the node (a count never lowered)
        // cannot be raced by another game writing between the check and the write.
        const bool written = store_.transaction([&]() -> std::vector<Write> {
            // An empty list is the refusal: nothing is written, and the 0 that comes back is
            // answered as a permission failure.
            if (!AccessRules::mayWrite(uid, db, path, value, current)) return {};
            std::vector<Write> writes{{db, path, value}};
            // The inviter's credit joins the player's own write in one list, so both are handed to
            // the store together. With no credit due, the player's write still goes ahead.
            if (auto credit = referralCount(*uid, path, value)) writes.push_back(std::move(*credit));
            return writes;
        }) != 0;
        if (!written) return permission();
        return Done{};
    });
}

// The rules let a player name its inviter once; the inviter gains one when it is another player
// and the new one is new indeed.
std::optional<Write> CloudCore::referralCount(const std::string& uid, const NodePath& path,
                                              const Tree& value) {
    if (path.keys.size() != 2 || path.keys[1] != kReferredBy || !value.is_string()) return std::nullopt;
    const std::string inviter = value.get<std::string>();
    // Naming oneself, or an id that never had a session, earns nothing. The inviter becomes a path
    // key further down, hence validKey first.
    if (inviter == uid || !validKey(inviter) || !store_.record(SocialFunctions::kAccountsBorn, inviter))
        return std::nullopt;
    const auto born = store_.record(SocialFunctions::kAccountsBorn, uid);
    // With the 24 hour window, an account born 23 hours ago still counts and one born exactly 24
    // hours ago does not.
    if (!born || serverTime() - std::stoll(*born) >= kReferralWindowMilliseconds) return std::nullopt;
    // An account counts once for ever: removing its node and naming the inviter again credits nothing.
    if (!store_.insertRecord(kReferralCounted, uid, inviter)) return std::nullopt;
    NodePath count;
    count.keys = {inviter, kReferrals};
    const Tree now = store_.read(Database::Main, count);
    // A missing or non-integer count is taken as 0, so the first credit writes 1, and a count of 4
    // becomes 5.
    return Write{Database::Main, count, (now.is_number_integer() ? now.get<std::int64_t>() : 0) + 1};
}

Answer<std::string> CloudCore::call(const std::string& token, const std::string& name, const Tree& args,
                                    const std::string& requestId) {
    return guarded<std::string>("call", [&]() -> Answer<std::string> {
        // Answered before the session and request id are looked at, so the time can be asked
        // before sign-in.
        if (name == "getTime") return std::to_string(serverTime());
        if (!SocialFunctions::has(name)) return Failure{FailureKind::NotFound, "no function '" + name + "'"};
        const auto uid = sessionUid(token);
        if (!uid) return Failure{FailureKind::Unauthenticated, "not signed in"};
        if (requestId.empty() || requestId.size() > kMaxRequestId || !args.is_object())
            return Failure{FailureKind::Invalid, "a call needs a request id and named values"};
        // Filled in by the transaction's body, which can only return writes. Each path through the
        // body assigns it, so a body run again replaces the earlier result.
        Answer<std::string> result = Failure{};
        store_.transaction([&]() -> std::vector<Write> {
            // The uid is part of the key, so two players may use the same request id without
            // getting each other's results.
            const std::string key = *uid + "/" + requestId;
            // Looked up before the rate is counted, so repeating a finished request does not use
            // up one of the caller's calls.
            if (const auto first = store_.record(kRequests, key)) {
                result = replayed(*first);
                return {};
            }
            const std::int64_t now = serverTime();
            std::vector<Write> writes;
            // A call the rate refuses did not run: its request id stays free for a later try.
            if (!withinCallRate(*uid, now)) {
                result = Failure{FailureKind::Permission, "too many calls"};
                return writes;
            }
            result = SocialFunctions(store_, gifts_, now, *uid).run(name, args, writes);
            // A failed function leaves no node writes behind, but its failure is recorded like any
            // result: the same request id gets the same failure until the record is purged. If run
            // throws, this point is not reached and nothing is recorded for the id.
            if (!result.ok()) writes.clear();
            store_.putRecord(kRequests, key, recorded(result, now));
            return writes;
        });
        return result;
    });
}

// The calls let through in the last minute, kept per caller in the store so that every game of the
// desktop counts together.
bool CloudCore::withinCallRate(const std::string& uid, std::int64_t now) {
    const Tree kept = Tree::parse(store_.record(kCallTimes, uid).value_or("[]"), nullptr, false);
    Tree recent = Tree::array();
    // With now at 100000, times above 40000 are kept and 40000 itself is dropped. Damaged text is
    // not an array and starts an empty list.
    if (kept.is_array())
        for (const auto& t : kept)
            if (t.is_number_integer() && t.get<std::int64_t>() > now - kMinute) recent.push_back(t);
    // With 59 recent calls this one is let through as the 60th; with 60 it is refused. Refused
    // calls are not added, so trying again during the wait does not lengthen it.
    const bool allowed = static_cast<int>(recent.size()) < kCallsPerMinute;
    if (allowed) recent.push_back(now);
    store_.putRecord(kCallTimes, uid, recent.dump());
    return allowed;
}

std::optional<std::string> CloudCore::accountUid(const Account& account) {
    if (account.id.empty() || account.secret.empty()) return std::nullopt;
    const Tree fresh{{"secret", secretHash(account.secret)}, {"uid", randomToken(kUidLength)}};
    // Two games may register one account at once: the first record stands.
    store_.insertRecord(kAccounts, account.id, fresh.dump());
    return verifiedUid(account);
}

std::optional<std::string> CloudCore::verifiedUid(const Account& account) {
    if (account.id.empty() || account.secret.empty()) return std::nullopt;
    const Tree kept = Tree::parse(store_.record(kAccounts, account.id).value_or("{}"), nullptr, false);
    // A damaged record and a wrong secret both give none, so callers report the two alike.
    if (!kept.is_object() || kept.value("secret", "") != secretHash(account.secret)) return std::nullopt;
    return kept.value("uid", "");
}

Answer<std::string> CloudCore::authCode(const Account& account) {
    return guarded<std::string>("authCode", [&]() -> Answer<std::string> {
        if (!accountUid(account))
            return Failure{FailureKind::Unauthenticated, "the account's secret does not match"};
        const std::string code = randomToken(kCodeLength);
        const Tree entry{{"account", account.id}, {"expires", serverTime() + kAuthCodeMilliseconds}};
        // Only the code's hash is stored, so the code itself exists just in the returned answer. A
        // code made at 1000000 expires at 1300000, five minutes later in server time.
        store_.putRecord(kAuthCodes, secretHash(code), entry.dump());
        return code;
    });
}

// Both kinds of sign-in end here. The caller gets the token itself, while the store knows it by
// its hash, as sessionKeys expects.
Session CloudCore::newSession(const std::string& uid) {
    Session session{randomToken(kTokenLength), uid};
    store_.putRecord(kSessions, secretHash(session.token), sessionText(uid, serverTime()));
    // An insert and not a put: the time of the uid's first session must stand, since referralCount
    // measures the account's age from it.
    store_.insertRecord(SocialFunctions::kAccountsBorn, uid, std::to_string(serverTime()));
    return session;
}

Answer<Session> CloudCore::signInWithAuthCode(const std::string& code) {
    return guarded<Session>("signInWithAuthCode", [&]() -> Answer<Session> {
        // One refusal serves an unknown code, an expired one and a missing account, so the answer
        // does not tell which it was.
        const Failure refused{FailureKind::Unauthenticated, "the auth code is not valid"};
        const auto entry = store_.record(kAuthCodes, secretHash(code));
        if (!entry) return refused;
        const Tree e = Tree::parse(*entry, nullptr, false);
        // A code is still good at the very millisecond it expires. An entry without "expires"
        // reads as 0 and is refused.
        if (!e.is_object() || e.value("expires", std::int64_t{0}) < serverTime()) return refused;
        const Tree account =
            Tree::parse(store_.record(kAccounts, e.value("account", "")).value_or("{}"), nullptr, false);
        if (!account.is_object() || !account.contains("uid")) return refused;
        return newSession(account.value("uid", ""));
    });
}

// Each call makes a new uid with no account record behind it, so once its session is gone no later
// sign-in leads back to that uid.
Answer<Session> CloudCore::signInAnonymously() {
    return guarded<Session>("signInAnonymously",
                            [&]() -> Answer<Session> { return newSession(randomToken(kUidLength)); });
}

void CloudCore::signOut(const std::string& token) {
    guarded<Done>("signOut", [&]() -> Answer<Done> {
        // Without this, a core that remembers sessions would go on answering the uid of a session
        // just erased. A store failure here is logged by guarded, and the caller is not told.
        remembered_.reset();
        store_.eraseRecord(kSessions, secretHash(token));
        return Done{};
    });
}

bool CloudCore::knownAccount(const std::string& accountId) {
    return !accountId.empty() && store_.record(kAccounts, accountId).has_value();
}

std::optional<std::string> CloudCore::sessionUid(const std::string& token) {
    if (token.empty()) return std::nullopt;
    // What is remembered may also be "no uid", so a token the store does not know is looked up
    // only once per request too.
    if (remember_ && remembered_ && remembered_->first == token) return remembered_->second;
    return sessionFrom(token, store_.recordsOf(sessionKeys(token)));
}

// sessionFrom reads these by position, session first and clock offset second, so the two must
// change together.
std::vector<RecordKey> CloudCore::sessionKeys(const std::string& token) const {
    if (token.empty()) return {};
    return {{kSessions, secretHash(token)}, {kClock, kClockOffset}};
}

std::optional<std::string> CloudCore::sessionFrom(const std::string& token,
                                                  const std::vector<std::optional<std::string>>& found) {
    if (token.empty() || found.size() != 2) return std::nullopt;
    std::optional<std::string> uid;
    if (const auto& kept = found[0]) {
        const SessionRecord r = sessionRecord(*kept);
        const std::int64_t now = deviceMilliseconds_() + offsetOf(found[1]);
        // A session used 2 hours ago is valid and nothing is written; at 89 days it is valid and
        // stamped afresh; at 90 days it has ended. Its record then stays until purgeExpired
        // removes it.
        if (!r.used || now - *r.used < kSessionIdleMilliseconds) {
            uid = r.uid;
            // The last use is stamped at most once a day: reads stay reads.
            if (!r.used || now - *r.used >= kSessionStampMilliseconds)
                store_.putRecord(kSessions, secretHash(token), sessionText(r.uid, now));
        }
    }
    if (remember_) remembered_.emplace(token, uid);
    return uid;
}

// The limits match those in sessionFrom, signInWithAuthCode and withinCallRate, so what goes is
// what they would already ignore. Change a limit in both places, or a live record could be erased.
void CloudCore::purgeExpired() {
    guarded<Done>("purgeExpired", [&]() -> Answer<Done> {
        const std::int64_t now = serverTime();
        for (const auto& [key, text] : store_.records(kSessions)) {
            const SessionRecord r = sessionRecord(text);
            // A session from before the stamps counts its idle time from now.
            if (!r.used)
                store_.putRecord(kSessions, key, sessionText(r.uid, now));
            else if (now - *r.used >= kSessionIdleMilliseconds)
                store_.eraseRecord(kSessions, key);
        }
        for (const auto& [key, text] : store_.records(kAuthCodes)) {
            const Tree e = Tree::parse(text, nullptr, false);
            if (!e.is_object() || e.value("expires", std::int64_t{0}) < now) store_.eraseRecord(kAuthCodes, key);
        }
        for (const auto& [key, text] : store_.records(kRequests)) {
            const Tree e = Tree::parse(text, nullptr, false);
            // Once its record is gone, a request id is new again and the same call would run a
            // second time.
            if (!e.is_object() || now - e.value("at", std::int64_t{0}) >= kRequestKeptMilliseconds)
                store_.eraseRecord(kRequests, key);
        }
        for (const auto& [key, text] : store_.records(kCallTimes)) {
            const Tree times = Tree::parse(text, nullptr, false);
            const bool recent = times.is_array() && std::any_of(times.begin(), times.end(), [&](const Tree& t) {
                                    return t.is_number_integer() && t.get<std::int64_t>() > now - kMinute;
                                });
            if (!recent) store_.eraseRecord(kCallTimes, key);
        }
        return Done{};
    });
}

Answer<Done> CloudCore::reportScore(const Account& account, int board, std::int64_t score) {
    return guarded<Done>("reportScore", [&]() -> Answer<Done> {
        // accountUid registers an account it has not seen, so a first score can arrive before any
        // sign-in.
        if (!accountUid(account))
            return Failure{FailureKind::Unauthenticated, "the account's secret does not match"};
        const std::string key = account.id + "/" + std::to_string(board);
        store_.transaction([&]() -> std::vector<Write> {
            // Read and written in one transaction, so that a lower score reported at the same time
            // cannot replace a higher one. A 300 after a 500 keeps 500; a first score stands
            // whatever it is, even below zero.
            const std::int64_t best = std::max(score, bestScore(account.id, board).value_or(score));
            store_.putRecord(Store::kScores, key, std::to_string(best));
            // The board shows the name the game service has now.
            store_.putRecord(Store::kScoreNames, key, account.name);
            return {};
        });
        return Done{};
    });
}

Answer<std::vector<ScoreLine>> CloudCore::bestScores(const Account& account, int board, int limit) {
    return guarded<std::vector<ScoreLine>>("bestScores", [&]() -> Answer<std::vector<ScoreLine>> {
        // Read by an account that proves itself, which is not registered by asking.
        if (!verifiedUid(account))
            return Failure{FailureKind::Unauthenticated, "the account's secret does not match"};
        // The message spells out the limit, so it has to change along with kMaxScoreLines.
        if (limit < 1 || limit > kMaxScoreLines)
            return Failure{FailureKind::Invalid, "a board's length is 1 to 100"};
        return store_.bestScores(board, limit);
    });
}

std::optional<std::int64_t> CloudCore::bestScore(const std::string& accountId, int board) {
    const auto kept = store_.record(Store::kScores, accountId + "/" + std::to_string(board));
    if (!kept) return std::nullopt;
    return std::stoll(*kept);
}

Answer<Tree> CloudCore::remoteValues() {
    return guarded<Tree>("remoteValues", [&]() -> Answer<Tree> {
        Tree values = Tree::object();
        for (const auto& [key, text] : store_.records(kRemote)) {
            Tree v = Tree::parse(text, nullptr, false);
            // An entry that does not parse is left out, so one bad value does not cost the game
            // all the others.
            if (!v.is_discarded()) values[key] = std::move(v);
        }
        return values;
    });
}

void CloudCore::setRemoteValue(const std::string& key, const Tree& value) {
    // Null removes the key, so remoteValues no longer lists it. Other values are kept as dumped
    // text, which preserves their type: the number 5 and the string "5" stay different.
    if (value.is_null())
        store_.eraseRecord(kRemote, key);
    else
        store_.putRecord(kRemote, key, value.dump());
}

Answer<std::string> CloudCore::shortLink(const std::string& token, const std::string& domain,
                                         const std::string& longLink) {
    return guarded<std::string>("shortLink", [&]() -> Answer<std::string> {
        if (longLink.empty()) return Failure{FailureKind::Invalid, "no link to shorten"};
        // Only a friend invitation needs a session; other links are shortened for a caller without
        // one.
        if (const auto inviter = friendInviter(longLink)) {
            const auto caller = sessionUid(token);
            if (!caller) return Failure{FailureKind::Unauthenticated, "an invitation needs its sender signed in"};
            if (*inviter != *caller)
                return Failure{FailureKind::Permission, "an invitation is sent in its sender's name only"};
            // Written only after the caller is shown to be the inviter, because this record is the
            // consent that "saveFriend" relies on.
            store_.putRecord(SocialFunctions::kFriendInvitations, *caller, "1");
        }
        std::string link;
        // insertRecord refuses a name already taken, so an existing short link is not pointed
        // elsewhere; another name is drawn instead.
        do
            link = randomToken(kShortLinkLength);
        while (!store_.insertRecord(kLinks, link, longLink));
        return domain + kShortPath + link;
    });
}

std::optional<std::string> CloudCore::longLink(const std::string& shortLink) {
    // The last "/l/" counts, so one earlier in the domain does no harm. All that follows it is the
    // key, and extra text after the name finds no link.
    const auto at = shortLink.rfind(kShortPath);
    if (at == std::string::npos) return std::nullopt;
    return store_.record(kLinks, shortLink.substr(at + std::string_view(kShortPath).size()));
}

void CloudCore::deliverLink(const std::string& installation, const std::string& link) {
    // Reading the list, adding to it and storing it must be one step, or of two links delivered at
    // once one could be lost.
    store_.transaction([&]() -> std::vector<Write> {
        Tree waiting = Tree::parse(store_.record(kInbox, installation).value_or("[]"), nullptr, false);
        // A damaged inbox is started again as an empty list, so the new link still gets through.
        if (!waiting.is_array()) waiting = Tree::array();
        waiting.push_back(link);
        store_.putRecord(kInbox, installation, waiting.dump());
        return {};
    });
}

std::vector<std::string> CloudCore::takeLinks(const std::string& installation) {
    std::vector<std::string> links;
    // Asked at every poll: only a waiting link takes the write lock.
    if (!store_.record(kInbox, installation)) return links;
    store_.transaction([&]() -> std::vector<Write> {
        // A store may run the body again after a conflict.
        links.clear();
        // Read again under the transaction, as another poll may have emptied the inbox since the
        // check above. Erasing in the same transaction is what hands each link out once.
        const auto kept = store_.record(kInbox, installation);
        if (!kept) return {};
        const Tree waiting = Tree::parse(*kept, nullptr, false);
        if (waiting.is_array())
            for (const auto& l : waiting)
                if (l.is_string()) links.push_back(l.get<std::string>());
        store_.eraseRecord(kInbox, installation);
        return {};
    });
    return links;
}

std::vector<std::pair<std::string, std::string>> CloudCore::accounts() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [id, text] : store_.records(kAccounts)) {
        const Tree t = Tree::parse(text, nullptr, false);
        // An account whose record is damaged is still listed, with an empty uid.
        out.emplace_back(id, t.is_object() ? t.value("uid", "") : "");
    }
    return out;
}

std::int64_t CloudCore::clockOffset() {
    return offsetOf(store_.record(kClock, kClockOffset));
}

std::int64_t CloudCore::serverTime() {
    return deviceMilliseconds_() + clockOffset();
}

// Keeps the difference and not the time itself, so the server clock goes on running: set to 5000
// when the device shows 1000, the offset is 4000, and at 1500 the server time is 5500.
void CloudCore::setServerTime(std::int64_t milliseconds) {
    store_.putRecord(kClock, kClockOffset, std::to_string(milliseconds - deviceMilliseconds_()));
}

// Adds to the offset already there, and a negative amount moves the clock back. Sessions, auth
// codes and kept requests age by the same jump, since their expiry is measured on this clock.
void CloudCore::advanceServerTime(std::int64_t milliseconds) {
    store_.putRecord(kClock, kClockOffset, std::to_string(clockOffset() + milliseconds));
}

} // namespace paw::cloud
