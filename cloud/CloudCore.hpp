#pragma once

#include "cloud/Answer.hpp"
#include "cloud/GiftRules.hpp"
#include "cloud/NodePath.hpp"
#include "cloud/Store.hpp"
#include "cloud/Tree.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace paw::cloud {

// A signed-in client: the token it presents and the uid the store knows it by.
struct Session {
    std::string token;
    std::string uid;
};

// The game service's account of a data folder, as the store checks it.
struct Account {
    std::string id;
    std::string name;
    std::string secret;
};

// The backend itself over one store: accounts and sessions, the two databases behind the access
// rules, the callable functions and the server clock. Every caller is named by its session token
// (empty before sign-in); a store failure answers Unavailable.
class CloudCore {
public:
    static constexpr std::int64_t kAuthCodeMilliseconds = 5 * 60 * 1000;
    static constexpr int kUidLength = 28;

    static constexpr int kCallsPerMinute = 60;
    static constexpr std::int64_t kReferralWindowMilliseconds = 24 * 60 * 60 * 1000;
    static constexpr std::size_t kMaxRequestId = 64;
    static constexpr int kShortLinkLength = 16;
    // The file in a game's data folder naming its link inbox.
    static constexpr const char* kInstallationFile = "cloud-installation";

    // `deviceMilliseconds` is this computer's clock; the server's is it plus an offset in the store.
    // `gifts` says what "sendGiftFriend" may carry.
    CloudCore(Store& store, std::function<std::int64_t()> deviceMilliseconds, GiftRules gifts = {});

    Answer<Tree> read(const std::string& token, Database db, const NodePath& path);
    // A null value removes the node.
    Answer<Done> write(const std::string& token, Database db, const NodePath& path, const Tree& value);
    // The function's result as text; "getTime" answers the server time in ms. The others run as the
    // session's uid in one transaction; a repeated request id of the caller answers the first
    // result again without running.
    Answer<std::string> call(const std::string& token, const std::string& name, const Tree& args,
                             const std::string& requestId);

    // The game service's one-time code for the account, registering it on first sight.
    Answer<std::string> authCode(const Account& account);
    Answer<Session> signInWithAuthCode(const std::string& code);
    Answer<Session> signInAnonymously();
    void signOut(const std::string& token);
    std::optional<std::string> sessionUid(const std::string& token);
    // Each board keeps the account's best score.
    Answer<Done> reportScore(const Account& account, int board, std::int64_t score);
    std::optional<std::int64_t> bestScore(const std::string& accountId, int board);

    // Remote values: typed values set by the admin, all of them at once.
    Answer<Tree> remoteValues();
    void setRemoteValue(const std::string& key, const Tree& value);

    // "<domain>/l/<16 letters and digits>", the store keeping the long link; the long link of a
    // short one, none for a link the store did not make.
    Answer<std::string> shortLink(const std::string& domain, const std::string& longLink);
    std::optional<std::string> longLink(const std::string& shortLink);
    // Links waiting for an installation (a game's data folder), taken once.
    void deliverLink(const std::string& installation, const std::string& link);
    std::vector<std::string> takeLinks(const std::string& installation);
    // Every account known to the store: its game-service id and uid, never its secret.
    std::vector<std::pair<std::string, std::string>> accounts();

    std::int64_t serverTime();
    void setServerTime(std::int64_t milliseconds);
    void advanceServerTime(std::int64_t milliseconds);

private:
    template <class T, class F> Answer<T> guarded(const char* operation, F&& f);
    std::optional<std::string> accountUid(const Account& account);
    Session newSession(const std::string& uid);
    std::int64_t clockOffset();
    bool withinCallRate(const std::string& uid, std::int64_t now);
    std::optional<Write> referralCount(const std::string& uid, const NodePath& path, const Tree& value);

    Store& store_;
    std::function<std::int64_t()> deviceMilliseconds_;
    GiftRules gifts_;
};

} // namespace paw::cloud
