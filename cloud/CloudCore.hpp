#pragma once

#include "cloud/NodePath.hpp"
#include "cloud/Store.hpp"
#include "cloud/Tree.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace paw::cloud {

enum class FailureKind { Permission, Invalid, Unauthenticated, NotFound, Unavailable };

struct Failure {
    FailureKind kind = FailureKind::Unavailable;
    std::string message;
};

// A value or why there is none.
template <class T> struct Answer {
    std::optional<T> value;
    Failure failure;

    Answer(T v) : value(std::move(v)) {}
    Answer(Failure f) : failure(std::move(f)) {}
    bool ok() const { return value.has_value(); }
};
using Done = std::monostate;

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

    // `deviceMilliseconds` is this computer's clock; the server's is it plus an offset in the store.
    CloudCore(Store& store, std::function<std::int64_t()> deviceMilliseconds);

    Answer<Tree> read(const std::string& token, Database db, const NodePath& path);
    // A null value removes the node.
    Answer<Done> write(const std::string& token, Database db, const NodePath& path, const Tree& value);
    // The function's result as text; "getTime" answers the server time in ms.
    Answer<std::string> call(const std::string& token, const std::string& name, const Tree& args);

    // The game service's one-time code for the account, registering it on first sight.
    Answer<std::string> authCode(const Account& account);
    Answer<Session> signInWithAuthCode(const std::string& code);
    Answer<Session> signInAnonymously();
    void signOut(const std::string& token);
    std::optional<std::string> sessionUid(const std::string& token);
    // Each board keeps the account's best score.
    Answer<Done> reportScore(const Account& account, int board, std::int64_t score);
    std::optional<std::int64_t> bestScore(const std::string& accountId, int board);

    std::int64_t serverTime();
    void setServerTime(std::int64_t milliseconds);
    void advanceServerTime(std::int64_t milliseconds);

private:
    template <class T, class F> Answer<T> guarded(const char* operation, F&& f);
    std::optional<std::string> accountUid(const Account& account);
    Session newSession(const std::string& uid);
    std::int64_t clockOffset();

    Store& store_;
    std::function<std::int64_t()> deviceMilliseconds_;
};

} // namespace paw::cloud
