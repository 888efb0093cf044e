// The client's remote values, storage downloads and links.
#include "platform/cloud/CoreCloud.hpp"

#include "cloud/CoreService.hpp"
#include "cloud/StorageObjects.hpp"
#include "engine/math/Utf8.hpp"
#include "platform/cloud/LinkCodec.hpp"

#include <spdlog/spdlog.h>

#include <fstream>
#include <vector>

namespace paw::platform {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
// Added to the whole file name, "map.bin" becoming "map.bin.download", so the partial file lies in
// the target's folder and the final rename stays within it.
constexpr const char* kPartialSuffix = ".download";

CloudResult failed(std::string why) {
    return {CloudOutcome::Failure, std::move(why)};
}

// Integers are tested before numbers in general, because is_number() holds for them too and would
// turn them into doubles. Null, arrays and objects give 0, the same as a missing key.
Cloud::Value valueOf(const cloud::Tree& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return v.get<std::string>();
    return std::int64_t{0};
}

} // namespace

void CoreCloud::fetchRemoteValues(Done done) {
    submitRequest("fetchRemoteValues", done, [this, done](cloud::CoreService& c) {
        auto answer = c.remoteValues();
        if (!answer.ok()) {
            postResult(done, failed(answer.failure.message));
            return;
        }
        post([inbox = std::weak_ptr<Inbox>(inbox_), done, values = std::move(*answer.value)] {
            auto kept = inbox.lock();
            if (!kept) return;
            // The new set replaces the old one whole, before `done` runs, so the callback can read
            // it. A failed fetch never gets here and leaves the earlier values in place.
            kept->remoteValues = values;
            if (done) done(CloudResult{});
        });
    });
}

Cloud::Value CoreCloud::remoteValue(const std::string& key) const {
    const cloud::Tree& values = inbox_->remoteValues;
    // Until a fetch has succeeded the tree is null rather than an object, and every key counts as
    // missing.
    const auto it = values.is_object() ? values.find(key) : values.end();
    return it == values.end() ? Value{std::int64_t{0}} : valueOf(*it);
}

Cloud::DownloadId CoreCloud::download(const std::string& objectPath, const std::string& file,
                                      Progress progress, Done done) {
    // The id is used up even when the download is refused; cancelling it then finds no entry and
    // does nothing.
    const DownloadId id = nextDownload_++;
    const auto target = cloud::StorageObjects::under(settings_.dataFolder, file);
    if (!target) {
        refuseAtOnce(done, "not a file of the data folder: " + file);
        return id;
    }
    // Shared by the main thread, which sets it, and the store's thread, which looks at it before
    // each chunk; hence atomic.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    inbox_->downloads[id] = cancelled;
    // Whatever the answer, the download is over.
    Done finish = [inbox = std::weak_ptr<Inbox>(inbox_), id, done](CloudResult r) {
        if (auto kept = inbox.lock()) kept->downloads.erase(id);
        if (done) done(r);
    };
    submitRequest("download", finish,
                  [this, objectPath, target = *target, progress, finish, cancelled](cloud::CoreService& c) {
                      copyObject(c, objectPath, target, progress, finish, cancelled);
                  });
    return id;
}

void CoreCloud::cancelDownload(DownloadId id) {
    // Only raises the flag. The entry stays until the answer arrives, and the Cancelled result
    // comes from copyObject's last step. An unknown or finished id is ignored.
    const auto it = inbox_->downloads.find(id);
    if (it != inbox_->downloads.end()) *it->second = true;
}

// The copy is made here under a temporary name; the rename is the main thread's, after every
// progress report, so the file appears whole and only for a download that was not cancelled.
void CoreCloud::copyObject(cloud::CoreService& c, const std::string& objectPath,
                           const std::filesystem::path& target, const Progress& progress, const Done& done,
                           std::shared_ptr<std::atomic<bool>> cancelled) {
    namespace fs = std::filesystem;
    const auto total = c.objectSize(objectPath);
    if (!total) {
        postResult(done, failed("no storage object '" + objectPath + "'"));
        return;
    }
    fs::path partial = target;
    partial += kPartialSuffix;
    std::error_code ec;
    // The error is not looked at: without the folder the stream fails to open, the loop is skipped
    // and the copy ends as "write failed".
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    // By ranges: a backend across the network answers each from where the last one ended.
    std::int64_t bytes = 0;
    // With full ranges, 150000 bytes arrive as 65536, 65536 and 18928, and progress reports 65536,
    // 131072 and 150000. An object of 0 bytes skips the loop and still counts as whole.
    while (out && !*cancelled && bytes < *total) {
        const std::string chunk = c.objectBytes(objectPath, bytes, static_cast<std::int64_t>(kChunkBytes));
        // An empty range before the end would repeat forever; leaving the loop keeps `bytes` short
        // of the total, so the copy is not taken as whole.
        if (chunk.empty()) break;
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        bytes += static_cast<std::int64_t>(chunk.size());
        post([progress, bytes, total = *total] {
            if (progress) progress(bytes, total);
        });
    }
    // Closed before the stream is tested, because the last buffered bytes are written here and
    // that can fail too.
    out.close();
    const bool whole = out && bytes == *total;
    post([done, partial, target, whole, cancelled, objectPath] {
        std::error_code e;
        // The flag is read again on the main thread, where cancelDownload sets it, so a cancel
        // that came after the last byte still wins and the partial file is removed.
        if (*cancelled || !whole) {
            fs::remove(partial, e);
            if (!*cancelled) spdlog::error("CoreCloud.download: '{}' could not be written whole", objectPath);
            if (done)
                done(*cancelled ? CloudResult{CloudOutcome::Cancelled, "cancelled"} : failed("write failed"));
            return;
        }
        fs::rename(partial, target, e);
        if (e) fs::remove(partial, e);
        if (done) done(e ? failed("rename failed") : CloudResult{});
    });
}

void CoreCloud::buildShortLink(const std::string& longLink,
                               std::function<void(CloudResult, std::string)> done) {
    const std::string encoded = encodeLinkValue(longLink);
    auto answerWith = [this, done](CloudResult r, std::string link) {
        post([inbox = std::weak_ptr<Inbox>(inbox_), done, r = std::move(r), link = engine::validUtf8(link)] {
            if (inbox.lock() && done) done(r, link);
        });
    };
    if (!online()) {
        answerWith(failed("offline"), {});
        return;
    }
    submit({"buildShortLink",
            [this, encoded, answerWith](cloud::CoreService& c) {
                // The domain and the already encoded link go to the service; on failure there is
                // no value and the answer's link is empty.
                auto answer = c.shortLink(sessionToken(), settings_.linkDomain, encoded);
                answerWith(answer.ok() ? CloudResult{} : failed(answer.failure.message),
                           answer.value.value_or(""));
            },
            [answerWith](const CloudResult& r) { answerWith(r, {}); }});
}

void CoreCloud::onLinkReceived(std::function<void(const std::string&)> handler) {
    inbox_->linkHandler = std::move(handler);
    // Clearing the handler leaves the waiting links alone, and later ones join them.
    if (!inbox_->linkHandler) return;
    // The waiting links are delivered within this call, oldest first. The list is emptied
    // beforehand, so each is handed over once.
    for (const std::string& link : std::exchange(inbox_->waitingLinks, {}))
        inbox_->linkHandler(link);
}

void CoreCloud::receiveLink(const std::string& link) {
    // Without the store a short link stays short; a long one still arrives.
    submit({"receiveLink", [this, link](cloud::CoreService& c) { resolveLink(c, link); },
            [this, link](const CloudResult&) { postLink(decodeLinkValue(link)); }});
}

void CoreCloud::resolveLink(cloud::CoreService& c, const std::string& link) {
    // When the service knows no long form, the link itself is taken; either way it is decoded only
    // after this step.
    postLink(decodeLinkValue(c.longLink(link).value_or(link)));
}

void CoreCloud::postLink(std::string longLink) {
    // A link's %-escapes may decode to any bytes.
    post([inbox = std::weak_ptr<Inbox>(inbox_), longLink = engine::validUtf8(longLink)] {
        auto kept = inbox.lock();
        if (!kept) return;
        // Recorded whether or not there is a handler, whereas waitingLinks takes only the links
        // that found none.
        kept->received.push_back(longLink);
        if (kept->linkHandler)
            kept->linkHandler(longLink);
        else
            kept->waitingLinks.push_back(longLink);
    });
}

// Called from pollChanges, which catches a StoreError thrown here. Links are posted directly
// instead of through deliverEvent, so being offline does not hold them back.
void CoreCloud::takeDeliveredLinks(cloud::CoreService& c) {
    for (const std::string& link : c.takeLinks(installation_))
        resolveLink(c, link);
}

} // namespace paw::platform
