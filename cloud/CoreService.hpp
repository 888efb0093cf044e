#pragma once

#include "cloud/Answer.hpp"
#include "cloud/NodePath.hpp"
#include "cloud/Store.hpp"
#include "cloud/Tree.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace paw::cloud {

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

// What a game's client asks of the backend, whether the core runs in the game or in a server
// across the network. The feed calls throw StoreError when the backend cannot answer.
class CoreService {
public:
    virtual ~CoreService() = default;

    virtual Answer<Tree> read(const std::string& token, Database db, const NodePath& path) = 0;
    // The node with only its first `limit` children in the default order (Store::readFirst).
    virtual Answer<Tree> readFirst(const std::string& token, Database db, const NodePath& path,
                                   int limit) = 0;
    virtual Answer<Done> write(const std::string& token, Database db, const NodePath& path,
                               const Tree& value) = 0;
    virtual Answer<std::string> call(const std::string& token, const std::string& name, const Tree& args,
                                     const std::string& requestId) = 0;
    virtual Answer<std::string> authCode(const Account& account) = 0;
    virtual Answer<Session> signInWithAuthCode(const std::string& code) = 0;
    virtual Answer<Session> signInAnonymously() = 0;
    virtual void signOut(const std::string& token) = 0;
    virtual Answer<Done> reportScore(const Account& account, int board, std::int64_t score) = 0;
    virtual Answer<std::vector<ScoreLine>> bestScores(const Account& account, int board, int limit) = 0;
    virtual Answer<Tree> remoteValues() = 0;
    virtual Answer<std::string> shortLink(const std::string& token, const std::string& domain,
                                          const std::string& longLink) = 0;
    virtual std::optional<std::string> longLink(const std::string& shortLink) = 0;
    virtual std::vector<std::string> takeLinks(const std::string& installation) = 0;

    virtual std::vector<Change> changesAfter(std::int64_t seq, int limit) = 0;
    virtual std::int64_t lastChange() = 0;

    // A storage object's size, none when there is no such object; then its bytes from `from`, at
    // most `count` (fewer at its end; empty when it cannot be read).
    virtual std::optional<std::int64_t> objectSize(const std::string& objectPath) = 0;
    virtual std::string objectBytes(const std::string& objectPath, std::int64_t from, std::int64_t count) = 0;
};

} // namespace paw::cloud
