#pragma once

#include "cloud/Answer.hpp"
#include "cloud/CoreService.hpp"
#include "cloud/GiftRules.hpp"
#include "cloud/NodePath.hpp"
#include "cloud/Store.hpp"
#include "cloud/Tree.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace paw::cloud {

// The backend itself over one store: accounts and sessions, the two databases behind the access
// rules, the callable functions and the server clock. Every caller is named by its session token
// (empty before sign-in); a store failure answers Unavailable.
class CloudCore final : public CoreService {
public:
    static constexpr std::int64_t kAuthCodeMilliseconds = 5 * 60 * 1000;
    static constexpr int kUidLength = 28;

    // A session unused this long has ended; its last use is stamped at most this often.
    static constexpr std::int64_t kSessionIdleMilliseconds = 90LL * 24 * 60 * 60 * 1000;
    static constexpr std::int64_t kSessionStampMilliseconds = 24LL * 60 * 60 * 1000;
    // A call's result answers a repeat of its request id for this long.
    static constexpr std::int64_t kRequestKeptMilliseconds = 24LL * 60 * 60 * 1000;

    static constexpr int kCallsPerMinute = 60;
    static constexpr std::int64_t kReferralWindowMilliseconds = 24 * 60 * 60 * 1000;
    static constexpr std::size_t kMaxRequestId = 64;
    static constexpr int kShortLinkLength = 16;
    // The file in a game's data folder naming its link inbox.
    static constexpr const char* kInstallationFile = "cloud-installation";

    // `deviceMilliseconds` is this computer's clock; the server's is it plus an offset in the store.
    // `gifts` says what "sendGiftFriend" may carry.
    // `storeFolder`, when given, holds the storage objects (see StorageObjects).
    CloudCore(Store& store, std::function<std::int64_t()> deviceMilliseconds, GiftRules gifts = {},
              std::filesystem::path storeFolder = {});

    Answer<Tree> read(const std::string& token, Database db, const NodePath& path) override;
    Answer<Tree> readFirst(const std::string& token, Database db, const NodePath& path, int limit) override;
    // A null value removes the node.
    Answer<Done> write(const std::string& token, Database db, const NodePath& path,
                       const Tree& value) override;
    // The function's result as text; "getTime" answers the server time in ms. The others run as the
    // session's uid in one transaction; a repeated request id of the caller answers the first
    // result again without running.
    Answer<std::string> call(const std::string& token, const std::string& name, const Tree& args,
                             const std::string& requestId) override;

    // The game service's one-time code for the account, registering it on first sight.
    Answer<std::string> authCode(const Account& account) override;
    Answer<Session> signInWithAuthCode(const std::string& code) override;
    Answer<Session> signInAnonymously() override;
    void signOut(const std::string& token) override;
    std::optional<std::string> sessionUid(const std::string& token);
    static constexpr const char* kSessionNotValid = "the session is not valid";
    // For a server that runs one request at a time on this core: the session looked up for the
    // request is remembered until forgetSessions (at the start of the next), not asked again.
    void rememberSessions(bool on) {
        remember_ = on;
        remembered_.reset();
    }
    void forgetSessions() { remembered_.reset(); }
    // Drops ended sessions, expired auth codes, request results past kRequestKeptMilliseconds and
    // call counts with no call in the last minute.
    void purgeExpired();
    // Whether the game-service account is registered already (a sign-in of it makes no account).
    bool knownAccount(const std::string& accountId);
    // Each board keeps the account's best score.
    Answer<Done> reportScore(const Account& account, int board, std::int64_t score) override;
    std::optional<std::int64_t> bestScore(const std::string& accountId, int board);
    // The board's best lines for a registered account: names and scores, never whose they are.
    static constexpr int kMaxScoreLines = 100;
    Answer<std::vector<ScoreLine>> bestScores(const Account& account, int board, int limit) override;

    // Remote values: typed values set by the admin, all of them at once.
    Answer<Tree> remoteValues() override;
    void setRemoteValue(const std::string& key, const Tree& value);

    // "<domain>/l/<16 letters and digits>", the store keeping the long link; the long link of a
    // short one, none for a link the store did not make. A friend invitation is made by the player
    // it names only, and stands as that player's consent to "saveFriend".
    Answer<std::string> shortLink(const std::string& token, const std::string& domain,
                                  const std::string& longLink) override;
    std::optional<std::string> longLink(const std::string& shortLink) override;
    // Links waiting for an installation (a game's data folder), taken once.
    void deliverLink(const std::string& installation, const std::string& link);
    std::vector<std::string> takeLinks(const std::string& installation) override;
    // Every account known to the store: its game-service id and uid, never its secret.
    std::vector<std::pair<std::string, std::string>> accounts();

    std::vector<Change> changesAfter(std::int64_t seq, int limit) override {
        return store_.changesAfter(seq, limit);
    }
    std::int64_t lastChange() override { return store_.lastChange(); }
    std::optional<std::int64_t> objectSize(const std::string& objectPath) override;
    std::string objectBytes(const std::string& objectPath, std::int64_t from, std::int64_t count) override;

    std::int64_t serverTime();
    void setServerTime(std::int64_t milliseconds);
    void advanceServerTime(std::int64_t milliseconds);

private:
    template <class T, class F> Answer<T> guarded(const char* operation, F&& f);
    // Registers the account on first sight, then verifiedUid.
    std::optional<std::string> accountUid(const Account& account);
    // The account's uid when its secret matches the registered one.
    std::optional<std::string> verifiedUid(const Account& account);
    Session newSession(const std::string& uid);
    std::int64_t clockOffset();
    // What a request's session needs looked up: its record and the clock's; none without a token.
    std::vector<RecordKey> sessionKeys(const std::string& token) const;
    // The session's uid from those records (stamping its use when due).
    std::optional<std::string> sessionFrom(const std::string& token,
                                           const std::vector<std::optional<std::string>>& found);
    bool withinCallRate(const std::string& uid, std::int64_t now);
    std::optional<Write> referralCount(const std::string& uid, const NodePath& path, const Tree& value);

    Store& store_;
    std::function<std::int64_t()> deviceMilliseconds_;
    GiftRules gifts_;
    std::filesystem::path storeFolder_;
    bool remember_ = false;
    std::optional<std::pair<std::string, std::optional<std::string>>> remembered_;
};

} // namespace paw::cloud
