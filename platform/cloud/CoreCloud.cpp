/*
 * Turns the game's requests into jobs for the store's thread and carries their answers back to the
 * main thread through `post`. Jobs run against the service that core() opens on first use, with
 * the session's token read as they run. Polling takes the store's changes after lastSeq_, lets
 * tracker_ turn them into listener events and posts those to the handlers in the inbox, where they
 * wait while the device is offline. The tracker and the store belong to the store's thread, the
 * inbox's maps to the main thread, and the session is shared under sessionMutex_.
 */
#include "platform/cloud/CoreCloud.hpp"

#include "cloud/Secrets.hpp"
#include "engine/math/Utf8.hpp"
#include "platform/cloud/OwnerFile.hpp"

#include <spdlog/spdlog.h>

namespace paw::platform {

namespace {

// Bounds one poll's work. lastSeq_ moves to the last change received, so a longer backlog goes on
// with the next poll: 2500 changes take 1000, 1000 and 500.
constexpr int kChangesPerPoll = 1000;

// A listener's node: the window of its first children, as an index range, or all of it (limit 0).
cloud::Answer<cloud::Tree> listenedRead(cloud::CoreService& c, const std::string& token, cloud::Database db,
                                        const cloud::NodePath& path, int limit) {
    return limit > 0 ? c.readFirst(token, db, path, limit) : c.read(token, db, path);
}

CloudResult failure(std::string why) {
    return {CloudOutcome::Failure, std::move(why)};
}

CloudResult fromCore(const cloud::Failure& f) {
    return failure(f.message);
}

// An empty value becomes null, which as a write means removal; the other alternatives convert as
// they are.
cloud::Tree treeOf(const Cloud::Value& value) {
    return std::visit(
        [](const auto& v) -> cloud::Tree {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        value);
}

std::optional<cloud::Session> sessionFrom(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // With exceptions off, damaged text parses to a discarded value, which is not an object and so
    // counts as no session.
    const cloud::Tree t = cloud::Tree::parse(*text, nullptr, false);
    if (!t.is_object() || !t.contains("token") || !t.contains("uid")) return std::nullopt;
    return cloud::Session{t.value("token", ""), t.value("uid", "")};
}

} // namespace

// The last session is restored from the data folder here, so currentUserId() can answer before the
// store has been opened.
CoreCloud::CoreCloud(Settings settings)
    : settings_(std::move(settings)), inbox_(std::make_shared<Inbox>()),
      gameService_(*this, settings_.dataFolder, settings_.playerName),
      session_(sessionFrom(readOwnerFile(settings_.dataFolder / kSessionFile))) {
    inbox_->online = settings_.online;
    const auto file = settings_.dataFolder / kInstallationFile;
    // A missing and an empty file look alike from here on: either way a new name is made and
    // written, for later runs to read back.
    installation_ = readOwnerFile(file).value_or("");
    if (installation_.empty()) {
        installation_ = cloud::randomToken(kRequestIdLength);
        writeOwnerFile(file, installation_);
    }
}

CoreCloud::~CoreCloud() = default;

void CoreCloud::post(std::function<void()> action) {
    settings_.post(std::move(action));
}

// `done` is dropped if it is empty or if the client is gone by the time the main thread runs the
// action.
void CoreCloud::postResult(const Done& done, CloudResult result) {
    post([inbox = std::weak_ptr<Inbox>(inbox_), done, result = std::move(result)] {
        if (inbox.lock() && done) done(result);
    });
}

void CoreCloud::refuseAtOnce(const Done& done, const std::string& why) {
    postResult(done, failure(why));
}

void CoreCloud::answerCheck(const std::function<void(Status)>& answer, Status status) {
    post([inbox = std::weak_ptr<Inbox>(inbox_), answer, status] {
        auto kept = inbox.lock();
        if (!kept) return;
        // Kept before the answer runs, so a callback that asks status() sees the new value.
        kept->status = status;
        if (answer) answer(status);
    });
}

void CoreCloud::answerCheckNow(const std::function<void(Status)>& answer, Status status) {
    inbox_->status = status;
    if (answer) answer(status);
}

// ---- the store's thread ----

cloud::CoreService* CoreCloud::core() {
    // The store is opened once, by the first job or poll. If that fails, later calls return null
    // and execute() refuses each job. With openService set, no local store is opened, even when it
    // returns null.
    if (!storeTried_) {
        // Set before the nested core() call below, which would otherwise come back into this block
        // without end.
        storeTried_ = true;
        if (settings_.openService)
            remote_ = settings_.openService();
        else if ((store_ = settings_.openStore ? settings_.openStore()
                                               : cloud::SqliteStore::open(settings_.storeFolder)))
            core_ = std::make_unique<cloud::CloudCore>(*store_, settings_.deviceMilliseconds,
                                                       cloud::GiftRules(settings_.giftItems),
                                                       settings_.storeFolder);
        if (cloud::CoreService* c = core()) {
            try {
                // Polling starts at the log's present end: older changes are already part of what
                // a listener reads when it attaches, and would otherwise be fed to the tracker as
                // news.
                lastSeq_ = c->lastChange();
            } catch (const cloud::StoreError& e) {
                spdlog::error("CoreCloud.core: {}", e.what());
            }
        }
    }
    if (remote_) return remote_.get();
    return core_.get();
}

cloud::CloudCore* CoreCloud::localCore() {
    // Called for its effect: it opens the store on first use.
    core();
    return core_.get();
}

// The core works on a reference to *store_, so it must go first. Once an opening has been tried,
// storeTried_ stays set, so core() returns null afterwards and does not open the store again.
void CoreCloud::closeStore() {
    remote_.reset();
    core_.reset();
    store_.reset();
}

void CoreCloud::execute(Job& job) {
    if (cloud::CoreService* c = core())
        job.run(*c);
    else
        job.refuse(failure("the cloud store is not available"));
}

void CoreCloud::pollChanges() {
    // Held events need this push, because no new event may come along to flush them once the
    // device is back online. If it is still offline, flushHeld sets the flag again and the next
    // poll retries.
    if (inbox_->anyHeld.exchange(false))
        post([inbox = std::weak_ptr<Inbox>(inbox_)] {
            if (auto kept = inbox.lock()) flushHeld(*kept);
        });
    cloud::CoreService* c = core();
    if (!c) return;
    std::vector<cloud::Change> changes;
    try {
        // An error in either call returns before lastSeq_ moves, so the next poll asks for the
        // same changes again.
        changes = c->changesAfter(lastSeq_, kChangesPerPoll);
        takeDeliveredLinks(*c);
    } catch (const cloud::StoreError& e) {
        spdlog::error("CoreCloud.pollChanges: {}", e.what());
        return;
    }
    // A reread the tracker is waiting for is reason enough to go on without new changes.
    if (changes.empty() && !tracker_.rereadWaiting()) return;
    if (!changes.empty()) lastSeq_ = changes.back().seq;
    const std::string token = sessionToken();
    std::vector<WindowTracker::Event> events;
    // The tracker uses the callback to read a listener's node again; a failed answer is logged and
    // still handed to it.
    tracker_.feed(
        changes,
        [&](cloud::Database db, const cloud::NodePath& path, int limit) {
            auto answer = listenedRead(*c, token, db, path, limit);
            if (!answer.ok())
                spdlog::warn("CoreCloud.pollChanges: a listener's read failed ({})", answer.failure.message);
            return answer;
        },
        events);
    for (const auto& e : events)
        postEvent(e);
}

void CoreCloud::postEvent(const WindowTracker::Event& event) {
    post([inbox = std::weak_ptr<Inbox>(inbox_), event] {
        auto kept = inbox.lock();
        if (!kept) return;
        // The event may end up in the inbox's own `held` list. A strong pointer in it would make
        // the inbox keep itself alive, so it captures a weak one.
        deliverEvent(*kept, [weak = std::weak_ptr<Inbox>(kept), event] {
            auto in = weak.lock();
            if (!in) return;
            // Looked up at delivery, not when posted: an event already on its way when
            // removeListener ran finds no entry and is dropped.
            auto it = in->listeners.find(event.listener);
            if (it == in->listeners.end()) return;
            const Handlers& h = it->second;
            const Event& handler = event.kind == WindowTracker::Kind::ChildAdded     ? h.added
                                   : event.kind == WindowTracker::Kind::ChildRemoved ? h.removed
                                                                                     : h.changed;
            if (handler) handler(event.snapshot);
        });
    });
}

// ---- the main thread ----

void CoreCloud::deliverEvent(Inbox& inbox, std::function<void()> event) {
    // Offline, the event joins the queue. Online, the queue is emptied first, so that older events
    // reach the game before this one.
    if (!inbox.online()) {
        inbox.held.push_back(std::move(event));
        inbox.anyHeld = true;
        return;
    }
    flushHeld(inbox);
    event();
}

void CoreCloud::flushHeld(Inbox& inbox) {
    if (!inbox.online()) {
        if (!inbox.held.empty()) inbox.anyHeld = true;
        return;
    }
    // Taken out before the first event runs, so a handler that leads back here cannot have the
    // same events delivered twice.
    auto held = std::exchange(inbox.held, {});
    for (auto& e : held)
        e();
}

std::string CoreCloud::sessionToken() const {
    std::lock_guard lock(sessionMutex_);
    return session_ ? session_->token : std::string();
}

// Runs on the store's thread after a sign-in and on the main thread at sign-out. The file work is
// done before the lock is taken, so currentUserId() and sessionToken() never wait for the disk.
void CoreCloud::keepSession(std::optional<cloud::Session> session) {
    const std::filesystem::path file = settings_.dataFolder / kSessionFile;
    if (session)
        writeOwnerFile(file, cloud::Tree{{"token", session->token}, {"uid", session->uid}}.dump());
    else
        removeOwnerFile(file);
    std::lock_guard lock(sessionMutex_);
    session_ = std::move(session);
}

void CoreCloud::checkDependencies(std::function<void(Status)> answer) {
    // Submitted without the online check, as the question is whether there is a store to work on.
    // `run` is handed a service, so being called at all means Available; a refusal means
    // Unavailable.
    submit({"checkDependencies",
            [this, answer](cloud::CoreService&) { answerCheck(answer, Status::Available); },
            [this, answer](const CloudResult&) { answerCheck(answer, Status::Unavailable); }});
}

void CoreCloud::submitRequest(const std::string& operation, const Done& done,
                              std::function<void(cloud::CoreService&)> run) {
    // Tested once, on the calling thread, because online() belongs to the main thread. A job
    // already submitted is not stopped here if the device drops off later.
    if (!online()) {
        refuseAtOnce(done, "offline");
        return;
    }
    submit({operation, std::move(run), [this, done](const CloudResult& r) { postResult(done, r); }});
}

void CoreCloud::signInWithAuthCode(const std::string& code, Done done) {
    submitRequest("signInWithAuthCode", done, [this, code, done](cloud::CoreService& c) {
        auto answer = c.signInWithAuthCode(code);
        // Kept before the result is posted, so `done` already finds the new user in
        // currentUserId().
        if (answer.ok()) keepSession(*answer.value);
        postResult(done, answer.ok() ? CloudResult{} : fromCore(answer.failure));
    });
}

void CoreCloud::signInAnonymously(Done done) {
    submitRequest("signInAnonymously", done, [this, done](cloud::CoreService& c) {
        auto answer = c.signInAnonymously();
        if (answer.ok()) keepSession(*answer.value);
        postResult(done, answer.ok() ? CloudResult{} : fromCore(answer.failure));
    });
}

std::optional<std::string> CoreCloud::currentUserId() const {
    std::lock_guard lock(sessionMutex_);
    if (!session_) return std::nullopt;
    return session_->uid;
}

void CoreCloud::signOut() {
    // Read before keepSession clears it, since the store's signOut takes the token. The user is
    // signed out locally at once, offline too; the store is told only if there was a session
    // token.
    const std::string token = sessionToken();
    keepSession(std::nullopt);
    if (!token.empty())
        submit({"signOut", [token](cloud::CoreService& c) { c.signOut(token); }, [](const CloudResult&) {}});
}

void CoreCloud::read(Database db, const std::string& path,
                     std::function<void(CloudResult, cloud::Snapshot)> done) {
    const auto at = cloud::NodePath::parse(path);
    auto answerWith = [this, done](CloudResult r, cloud::Snapshot s) {
        post([inbox = std::weak_ptr<Inbox>(inbox_), done, r = std::move(r), s = std::move(s)] {
            if (inbox.lock() && done) done(r, s);
        });
    };
    // Both checks come before submitting, and a bad path outranks being offline in the message.
    if (!at || !online()) {
        answerWith(failure(at ? "offline" : "invalid path"), {});
        return;
    }
    submit({"read",
            [this, db, at = *at, answerWith](cloud::CoreService& c) {
                // The token is read when the job runs, so a sign-in completed since the request
                // already counts.
                auto answer = c.read(sessionToken(), db, at);
                // The snapshot is named by the path's last key: "a/b/c" gives "c", and the root an
                // empty name.
                if (answer.ok())
                    answerWith({}, cloud::Snapshot(at.isRoot() ? "" : at.keys.back(), *answer.value));
                else
                    answerWith(fromCore(answer.failure), {});
            },
            [answerWith](const CloudResult& r) { answerWith(r, {}); }});
}

void CoreCloud::write(Database db, const std::string& path, Value value, Done done) {
    const auto at = cloud::NodePath::parse(path);
    const auto tree = cloud::canonical(treeOf(value));
    // A null write is how remove() deletes a node, so an empty value is refused here rather than
    // erasing data.
    if (!at || !tree || tree->is_null()) {
        refuseAtOnce(done, "invalid value or path");
        return;
    }
    submitRequest("write", done, [this, db, at = *at, tree = *tree, done](cloud::CoreService& c) {
        auto answer = c.write(sessionToken(), db, at, tree);
        postResult(done, answer.ok() ? CloudResult{} : fromCore(answer.failure));
    });
}

void CoreCloud::writeRaw(Database db, const std::string& path, const std::string& json, Done done) {
    const auto at = cloud::NodePath::parse(path);
    std::string why;
    const auto tree = cloud::parseRaw(json, why);
    if (!at || !tree) {
        spdlog::error("CoreCloud.writeRaw: refused ({})", at ? why : "invalid path");
        refuseAtOnce(done, at ? why : "invalid path");
        return;
    }
    submitRequest("writeRaw", done, [this, db, at = *at, tree = *tree, done](cloud::CoreService& c) {
        auto answer = c.write(sessionToken(), db, at, tree);
        postResult(done, answer.ok() ? CloudResult{} : fromCore(answer.failure));
    });
}

void CoreCloud::remove(Database db, const std::string& path, Done done) {
    const auto at = cloud::NodePath::parse(path);
    if (!at) {
        refuseAtOnce(done, "invalid path");
        return;
    }
    submitRequest("remove", done, [this, db, at = *at, done](cloud::CoreService& c) {
        // Removal is a write of null at the path.
        auto answer = c.write(sessionToken(), db, at, nullptr);
        postResult(done, answer.ok() ? CloudResult{} : fromCore(answer.failure));
    });
}

Cloud::ListenerId CoreCloud::attach(Database db, const std::string& path, int limit, Handlers handlers) {
    // An id is used up and returned even for an invalid path, though nothing is registered under
    // it. There is no online check: a listener can be attached offline, and its first events then
    // wait in the inbox.
    const ListenerId id = nextListener_++;
    const auto at = cloud::NodePath::parse(path);
    if (!at) {
        spdlog::error("CoreCloud.attach: a listener's path is not valid");
        return id;
    }
    // Registered before the job is submitted, so the first events find their handlers.
    inbox_->listeners[id] = std::move(handlers);
    submit({"listen",
            [this, id, db, at = *at, limit](cloud::CoreService& c) {
                auto answer = listenedRead(c, sessionToken(), db, at, limit);
                if (!answer.ok()) {
                    spdlog::warn("CoreCloud.attach: a listener was refused ({})", answer.failure.message);
                    return;
                }
                std::vector<WindowTracker::Event> events;
                // Reading and attaching happen in one job on the thread that also polls, so no
                // poll comes between the two.
                tracker_.attach(id, db, at, limit, *answer.value, events);
                for (const auto& e : events)
                    postEvent(e);
            },
            [](const CloudResult& r) { spdlog::warn("CoreCloud.attach: no listener ({})", r.error); }});
    return id;
}

Cloud::ListenerId CoreCloud::listenFirstChildren(Database db, const std::string& path, int limit, Event added,
                                                 Event removed) {
    // A limit of 0 means the whole node to listenedRead, so 0 or -3 is raised to 1 to keep this a
    // window of children.
    return attach(db, path, std::max(limit, 1), {std::move(added), std::move(removed), {}});
}

Cloud::ListenerId CoreCloud::listenValue(Database db, const std::string& path, Event changed) {
    return attach(db, path, 0, {{}, {}, std::move(changed)});
}

void CoreCloud::removeListener(ListenerId id) {
    // The handlers go at once, while the tracker may still produce events until the job has run;
    // postEvent finds no handlers for those.
    inbox_->listeners.erase(id);
    submit({"unlisten", [this, id](cloud::CoreService&) { tracker_.detach(id); }, [](const CloudResult&) {}});
}

void CoreCloud::call(const std::string& name, const std::map<std::string, Value>& args,
                     std::function<void(CloudResult, std::string)> done) {
    cloud::Tree data = cloud::Tree::object();
    for (const auto& [key, value] : args)
        data[key] = treeOf(value);
    auto answerWith = [this, done](CloudResult r, std::string text) {
        // The store's answer is outside text like any other.
        post([inbox = std::weak_ptr<Inbox>(inbox_), done, r = std::move(r), text = engine::validUtf8(text)] {
            if (inbox.lock() && done) done(r, text);
        });
    };
    // Checked here instead of through submitRequest, because this answer carries a text besides
    // the result.
    if (!online()) {
        answerWith(failure("offline"), {});
        return;
    }
    // One id for the call however often the store is asked: it runs once.
    submit({"call:" + name,
            [this, name, data, answerWith,
             requestId = cloud::randomToken(kRequestIdLength)](cloud::CoreService& c) {
                auto answer = c.call(sessionToken(), name, data, requestId);
                answerWith(answer.ok() ? CloudResult{} : fromCore(answer.failure), answer.value.value_or(""));
            },
            [answerWith](const CloudResult& r) { answerWith(r, {}); }});
}

} // namespace paw::platform
