/*
 * Downloads web files to disk, each on its own worker thread. A FileTransfer starts its thread on
 * construction; the thread fills a .part file, renames it to the target once complete, then
 * publishes the status and calls onDone. Curl calls the write and progress callbacks on that same
 * thread, so onProgress and onDone run there too. Byte counts, status and the cancel flag cross
 * threads through atomic loads and stores, while Downloads guards its list of transfers with a
 * mutex.
 */
#include "platform/net/Downloads.hpp"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <system_error>

namespace paw::platform {

namespace {
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// Workers may arrive here together: a function-local static is initialised once, and the others
// wait for it.
void ensureCurl() {
    static CurlGlobal global;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
} // namespace

struct CurlCallbacks {
    FileTransfer& transfer;
    std::FILE* file;
    bool tooLarge = false;

    // Returning fewer bytes than were handed over makes curl abort. With a limit of 1000 and 900
    // bytes received, a block of 200 would reach 1100, so none of it is written. This also covers
    // servers that announce no size. A limit of 0 means none.
    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<CurlCallbacks*>(user);
        const size_t n = size * count;
        const std::int64_t after = self.transfer.bytes_.load() + static_cast<std::int64_t>(n);
        if (self.transfer.request_.maxBytes > 0 && after > self.transfer.request_.maxBytes) {
            self.tooLarge = true;
            return 0;
        }
        if (std::fwrite(data, 1, n, self.file) != n) return 0;
        self.transfer.bytes_.store(after);
        self.report();
        return n;
    }

    // A non-zero return aborts the transfer; this is where a running one notices a cancel. The
    // total is 0 while the size is unknown.
    static int progress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        auto& self = *static_cast<CurlCallbacks*>(user);
        if (self.transfer.cancelled_.load()) return 1;
        if (self.transfer.request_.maxBytes > 0 && total > self.transfer.request_.maxBytes) {
            self.tooLarge = true;
            return 1;
        }
        if (total > 0 && total != self.transfer.total_.load()) {
            self.transfer.total_.store(total);
            self.report();
        }
        return 0;
    }

    void report() const {
        if (transfer.request_.onProgress)
            transfer.request_.onProgress(transfer.bytes_.load(), transfer.total_.load());
    }
};

FileTransfer::FileTransfer(Request request) : request_(std::move(request)) {
    worker_ = std::thread([this] { run(); });
}

FileTransfer::~FileTransfer() {
    // Cancelled first, or the join would wait for the whole download. The thread uses this
    // object's members, so it has to end before they go.
    cancel();
    join();
}

void FileTransfer::join() {
    if (!worker_.joinable()) return;
    // Let go by its own callback: the thread ends by itself right after.
    if (worker_.get_id() == std::this_thread::get_id())
        worker_.detach();
    else
        worker_.join();
}

std::filesystem::path FileTransfer::partialPath(const std::filesystem::path& target) {
    std::filesystem::path partial = target;
    partial += ".part";
    return partial;
}

void FileTransfer::run() {
    const Status result = transfer();
    std::error_code ec;
    // Removed before the status is published, so whoever sees a failed or cancelled status no
    // longer meets the partial file.
    if (result != Status::Ok) std::filesystem::remove(partialPath(request_.target), ec);
    // Stored before onDone, so the callback already reads the final status.
    status_.store(result);
    if (request_.onDone) request_.onDone(result);
}

FileTransfer::Status FileTransfer::transfer() {
    ensureCurl();
    const std::filesystem::path partial = partialPath(request_.target);
    std::error_code ec;
    // The x mode below refuses an existing file, so a leftover from an earlier run has to go
    // first.
    std::filesystem::remove(partial, ec);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(partial.c_str(), "wbx"));
    if (!file) {
        spdlog::error("Downloads.download: cannot write {}", partial.string());
        return Status::Failed;
    }
    CURL* curl = curl_easy_init();
    if (!curl) return Status::Failed;
    CurlCallbacks callbacks{*this, file.get()};
    curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
    // Only the web: no file://, no other scheme, through redirects neither.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Without it the error page of a 404 would be saved as the file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals, which are unsuitable with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled connection fails after a minute below one byte a second.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlCallbacks::write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &callbacks);
    // Curl calls the progress callback only with this at 0, and cancelling depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlCallbacks::progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &callbacks);
    if (request_.maxBytes > 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{request_.maxBytes});
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Buffered bytes may fail to reach the disk only now, for instance when it is full, so the
    // flush counts towards success.
    const bool flushed = std::fflush(file.get()) == 0;
    file.reset();
    // Asked before the curl code, because a cancel also surfaces there as an error.
    if (cancelled_.load()) {
        spdlog::info("Downloads.download: cancelled");
        return Status::Cancelled;
    }
    if (code != CURLE_OK || !flushed) {
        spdlog::error("Downloads.download: failed ({})",
                      callbacks.tooLarge ? "larger than allowed" : curl_easy_strerror(code));
        return Status::Failed;
    }
    // Without an announced size the received bytes are the total.
    total_.store(bytes_.load());
    callbacks.report();
    // Both paths share a folder, so the rename replaces an older target in one step and a
    // half-written file never bears its name.
    std::filesystem::rename(partial, request_.target, ec);
    if (ec) {
        spdlog::error("Downloads.download: cannot move the file into place: {}", ec.message());
        return Status::Failed;
    }
    return Status::Ok;
}

Downloads::Downloads() = default;

Downloads::~Downloads() {
    cancelAll();
}

std::shared_ptr<FileTransfer> Downloads::download(FileTransfer::Request request) {
    auto transfer = std::make_shared<FileTransfer>(std::move(request));
    std::lock_guard lock(mutex_);
    // Finished transfers leave the list only when the next one starts. Running ones stay in it, so
    // they go on even if the caller drops the returned pointer.
    std::erase_if(transfers_, [](const auto& t) { return t->status() != FileTransfer::Status::Running; });
    transfers_.push_back(transfer);
    return transfer;
}

void Downloads::cancelAll() {
    std::vector<std::shared_ptr<FileTransfer>> transfers;
    {
        std::lock_guard lock(mutex_);
        // The list is taken out under the lock but joined outside it, so an onDone that calls
        // download cannot block against this wait.
        transfers.swap(transfers_);
    }
    // All are cancelled before the first join, so they wind down side by side.
    for (auto& t : transfers)
        t->cancel();
    for (auto& t : transfers)
        t->join();
}

} // namespace paw::platform
