#pragma once

#include "cloud/CloudCore.hpp"
#include "cloud/SqliteStore.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/cloud/CoreGameService.hpp"
#include "platform/cloud/WindowTracker.hpp"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

namespace paw::platform {

// The client over the core on the shared store folder. Work is done on the store's thread (which
// one, and when, the subclass decides); answers and events go to the main thread through `post`.
// Offline, requests fail at once and events wait until the device is online again.
class CoreCloud : public Cloud {
public:
    struct Settings {
        std::filesystem::path storeFolder; // shared by every game of the desktop user
        std::filesystem::path dataFolder;  // this game's: its game-service account and session
        std::string playerName;            // empty: the account's, else the desktop user's
        PostToMain post;
        std::function<bool()> online; // read on the main thread
        std::function<std::int64_t()> deviceMilliseconds;
        // The item ids a gift may carry, from the game's catalogue.
        std::set<int> giftItems;
        // Where short links point.
        std::string linkDomain = kDefaultLinkDomain;
        // Opens the store the core works on; unset, the shared file store in `storeFolder`.
        std::function<std::unique_ptr<cloud::Store>()> openStore = {};
        // A backend that is not a core in this game (a server); set, the store is not opened here.
        std::function<std::unique_ptr<cloud::CoreService>()> openService = {};
    };

    static constexpr int kRequestIdLength = 20;
    static constexpr const char* kDefaultLinkDomain = "https://pawville.link";
    // This data folder's name for the store's link inbox.
    static constexpr const char* kInstallationFile = cloud::CloudCore::kInstallationFile;

    static constexpr const char* kSessionFile = "cloud-session";

    ~CoreCloud() override;

    void checkDependencies(std::function<void(Status)> answer) override;
    std::optional<Status> status() const override { return inbox_->status; }
    void signInWithAuthCode(const std::string& code, Done done) override;
    void signInAnonymously(Done done) override;
    std::optional<std::string> currentUserId() const override;
    void signOut() override;
    void read(Database db, const std::string& path,
              std::function<void(CloudResult, cloud::Snapshot)> done) override;
    void write(Database db, const std::string& path, Value value, Done done) override;
    void writeRaw(Database db, const std::string& path, const std::string& json, Done done) override;
    void remove(Database db, const std::string& path, Done done) override;
    ListenerId listenFirstChildren(Database db, const std::string& path, int limit, Event added,
                                   Event removed) override;
    ListenerId listenValue(Database db, const std::string& path, Event changed) override;
    void removeListener(ListenerId id) override;
    void call(const std::string& name, const std::map<std::string, Value>& args,
              std::function<void(CloudResult, std::string)> done) override;
    void fetchRemoteValues(Done done) override;
    Value remoteValue(const std::string& key) const override;
    DownloadId download(const std::string& objectPath, const std::string& file, Progress progress,
                        Done done) override;
    void cancelDownload(DownloadId id) override;
    void buildShortLink(const std::string& longLink,
                        std::function<void(CloudResult, std::string)> done) override;
    void onLinkReceived(std::function<void(const std::string&)> handler) override;
    void receiveLink(const std::string& link) override;
    const std::vector<std::string>& linksReceived() const override { return inbox_->received; }
    GameService& gameService() override { return gameService_; }

protected:
    // One piece of work for the store's thread: `run` does it and posts its own answer; `refuse`
    // answers without doing it (the store is not there, or a test said so).
    struct Job {
        std::string operation;
        std::function<void(cloud::CoreService&)> run;
        std::function<void(CloudResult)> refuse;
    };

    explicit CoreCloud(Settings settings);
    virtual void submit(Job job) = 0;

    // On the store's thread.
    void execute(Job& job);
    void pollChanges();
    cloud::CoreService* core();
    // The core in this game; none for a backend elsewhere.
    cloud::CloudCore* localCore();
    void closeStore();

    // On the main thread.
    void answerCheck(const std::function<void(Status)>& answer, Status status);
    // Within the call, for an answer the caller already knows.
    void answerCheckNow(const std::function<void(Status)>& answer, Status status);
    void refuseAtOnce(const Done& done, const std::string& why);
    bool online() const { return settings_.online(); }
    const Settings& settings() const { return settings_; }

private:
    friend class CoreGameService;
    struct Handlers {
        Event added, removed, changed;
    };
    // What the main thread keeps; posted actions hold it weakly, so they outlive the client safely.
    struct Inbox {
        std::function<bool()> online;
        std::map<ListenerId, Handlers> listeners;
        std::vector<std::function<void()>> held;
        std::atomic<bool> anyHeld{false};
        std::optional<Status> status;
        cloud::Tree remoteValues;
        std::map<DownloadId, std::shared_ptr<std::atomic<bool>>> downloads;
        std::function<void(const std::string&)> linkHandler;
        std::vector<std::string> waitingLinks;
        std::vector<std::string> received;
    };

    void post(std::function<void()> action);
    void postResult(const Done& done, CloudResult result);
    void postEvent(const WindowTracker::Event& event);
    static void deliverEvent(Inbox& inbox, std::function<void()> event);
    static void flushHeld(Inbox& inbox);
    std::string sessionToken() const;
    void keepSession(std::optional<cloud::Session> session);
    void submitRequest(const std::string& operation, const Done& done,
                       std::function<void(cloud::CoreService&)> run);
    ListenerId attach(Database db, const std::string& path, int limit, Handlers handlers);
    // On the store's thread: a short link made long, then decoded, handed to the main thread.
    void resolveLink(cloud::CoreService& c, const std::string& link);
    void takeDeliveredLinks(cloud::CoreService& c);
    void postLink(std::string longLink);
    void copyObject(cloud::CoreService& c, const std::string& objectPath, const std::filesystem::path& target,
                    const Progress& progress, const Done& done, std::shared_ptr<std::atomic<bool>> cancelled);

    Settings settings_;
    std::shared_ptr<Inbox> inbox_;
    CoreGameService gameService_;
    ListenerId nextListener_ = 1;
    DownloadId nextDownload_ = 1;
    std::string installation_;

    mutable std::mutex sessionMutex_;
    std::optional<cloud::Session> session_;

    // The store's thread only.
    std::unique_ptr<cloud::Store> store_;
    std::unique_ptr<cloud::CloudCore> core_;
    std::unique_ptr<cloud::CoreService> remote_;
    bool storeTried_ = false;
    std::int64_t lastSeq_ = 0;
    WindowTracker tracker_;
};

} // namespace paw::platform
