#pragma once

#include "cloud/NodePath.hpp"
#include "cloud/Snapshot.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace paw::platform {

class GameService;

// Hands an action to the main thread, which runs it later in the frame loop.
using PostToMain = std::function<void(std::function<void()>)>;

enum class CloudOutcome { Success, Failure, Cancelled };

struct CloudResult {
    CloudOutcome outcome = CloudOutcome::Success;
    // Why it failed ("permission", "offline", ...); empty on success.
    std::string error;
    bool ok() const { return outcome == CloudOutcome::Success; }
};

// The cloud backend as the game uses it: the start-up check, sign-in, the two databases with
// their listeners, the callable functions and the game service. Every answer and every listener
// event runs on the main thread, in the order the store logged the changes. Paths are "a/b/c".
class Cloud {
public:
    enum class Status { Available, Unavailable };
    using Database = cloud::Database;
    using Value = cloud::Value;
    using ListenerId = std::uint64_t;
    using Done = std::function<void(CloudResult)>;
    using Event = std::function<void(const cloud::Snapshot&)>;

    virtual ~Cloud() = default;

    // `answer` is called once, on the main thread.
    virtual void checkDependencies(std::function<void(Status)> answer) = 0;
    // The check's last answer; none before one has arrived.
    virtual std::optional<Status> status() const = 0;

    virtual void signInWithAuthCode(const std::string& code, Done done) = 0;
    virtual void signInAnonymously(Done done) = 0;
    // Kept across launches until signOut.
    virtual std::optional<std::string> currentUserId() const = 0;
    virtual void signOut() = 0;

    virtual void read(Database db, const std::string& path,
                      std::function<void(CloudResult, cloud::Snapshot)> done) = 0;
    // A text or an integer value.
    virtual void write(Database db, const std::string& path, Value value, Done done) = 0;
    virtual void writeRaw(Database db, const std::string& path, const std::string& json, Done done) = 0;
    virtual void remove(Database db, const std::string& path, Done done) = 0;

    // The first `limit` children in the database's order: `added` for each at attachment, then for
    // arrivals and children entering the window; `removed` for deletions and children pushed out.
    virtual ListenerId listenFirstChildren(Database db, const std::string& path, int limit, Event added,
                                           Event removed) = 0;
    // The node at attachment and after each change.
    virtual ListenerId listenValue(Database db, const std::string& path, Event changed) = 0;
    virtual void removeListener(ListenerId id) = 0;

    // The function's result data as text.
    virtual void call(const std::string& name, const std::map<std::string, Value>& args,
                      std::function<void(CloudResult, std::string)> done) = 0;

    // Remote values: a fetch completes or fails; then typed reads, missing keys (or none fetched) 0.
    virtual void fetchRemoteValues(Done done) = 0;
    virtual Value remoteValue(const std::string& key) const = 0;

    // A storage object into `file` (a path inside the data folder), whole: it is written under a
    // temporary name and renamed at the end; a cancelled or failed download leaves no file.
    using DownloadId = std::uint64_t;
    using Progress = std::function<void(std::int64_t bytes, std::int64_t total)>;
    virtual DownloadId download(const std::string& objectPath, const std::string& file, Progress progress,
                                Done done) = 0;
    virtual void cancelDownload(DownloadId id) = 0;

    // A short link for the long one; the long link's value (after its first "=") travels
    // percent-encoded and arrives decoded.
    virtual void buildShortLink(const std::string& longLink,
                                std::function<void(CloudResult, std::string)> done) = 0;
    // Each link received (at launch, by the runner, or delivered to this installation while it
    // runs), a short link as its long link; links received before a handler is set wait for it.
    virtual void onLinkReceived(std::function<void(const std::string&)> handler) = 0;
    virtual void receiveLink(const std::string& link) = 0;
    // Every link that has arrived in this run, oldest first.
    virtual const std::vector<std::string>& linksReceived() const = 0;

    virtual GameService& gameService() = 0;

    // Once a frame on the main thread, for a backend that does its work there.
    virtual void pump() {}
};

} // namespace paw::platform
