#include "platform/window/PictureWriter.hpp"

namespace paw::platform {

PictureWriter::PictureWriter(Encoder encoder)
    : encoder_(std::move(encoder)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

PictureWriter::~PictureWriter() {
    finish();
    thread_.request_stop();
}

void PictureWriter::write(Screenshot picture, std::filesystem::path file, Done done) {
    queue({[picture = std::move(picture)]() mutable -> std::optional<Screenshot> { return std::move(picture); },
           std::move(file), std::move(done)});
}

void PictureWriter::write(FramePixels frame, std::filesystem::path file, Ready ready) {
    queue({[frame = std::move(frame), ready = std::move(ready)] {
               std::optional<Screenshot> picture = frame.toScreenshot();
               ready(picture);
               return picture;
           },
           std::move(file), {}});
}

void PictureWriter::queue(Job job) {
    if (inline_) {
        finish(); // in order after what was queued before
        work(job, encoder_);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PictureWriter::work(Job& job, const Encoder& encoder) {
    const std::optional<Screenshot> picture = job.picture();
    if (job.file.empty()) return;
    const bool written = picture && encoder(*picture, job.file);
    if (job.done) job.done(written);
}

void PictureWriter::setEncoder(Encoder encoder) {
    std::lock_guard lock(mutex_);
    encoder_ = std::move(encoder);
}

bool PictureWriter::pending(const std::filesystem::path& file) const {
    std::lock_guard lock(mutex_);
    if (busy_ && writing_ == file) return true;
    for (const Job& job : jobs_)
        if (job.file == file) return true;
    return false;
}

void PictureWriter::finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PictureWriter::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        writing_ = job.file;
        Encoder encoder = encoder_;
        lock.unlock();
        work(job, encoder);
        lock.lock();
        busy_ = false;
        writing_.clear();
        idle_.notify_all();
    }
}

} // namespace paw::platform
