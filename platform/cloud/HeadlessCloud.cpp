/*
 * Does the core's work without a thread of its own, with faults and delays set per operation.
 * submit counts a request, then refuses it, drops it or queues it with a due time; pump later runs
 * what is due by the device clock and reads the changes. A queued request does not run until pump
 * is called, even when it has no delay.
 */
#include "platform/cloud/HeadlessCloud.hpp"

#include <cmath>

namespace paw::platform {

HeadlessCloud::HeadlessCloud(Settings settings) : CoreCloud(std::move(settings)) {}

HeadlessCloud::~HeadlessCloud() {
    closeStore();
}

void HeadlessCloud::setFault(const std::string& operation, std::optional<Fault> fault) {
    if (fault)
        faults_[operation] = *fault;
    else
        faults_.erase(operation);
}

void HeadlessCloud::setDelay(const std::string& operation, double seconds) {
    delays_[operation] = std::llround(seconds * 1000);
}

void HeadlessCloud::checkDependencies(std::function<void(Status)> answer) {
    if (startupAnswer_)
        answerCheckNow(answer, *startupAnswer_);
    else if (holdStartup_)
        waitingChecks_.push_back(std::move(answer));
    else
        CoreCloud::checkDependencies(std::move(answer));
}

void HeadlessCloud::answerStartup(Status status) {
    // Set before the waiting checks are answered, so a check started by one of them finds it and
    // is not queued.
    startupAnswer_ = status;
    // An answer may start another check: it is answered at once, not in this loop.
    for (auto& answer : std::exchange(waitingChecks_, {}))
        answerCheckNow(answer, status);
}

void HeadlessCloud::setServerTime(std::int64_t milliseconds) {
    if (cloud::CloudCore* c = localCore()) c->setServerTime(milliseconds);
}

void HeadlessCloud::setRemoteValue(const std::string& key, const cloud::Tree& value) {
    if (cloud::CloudCore* c = localCore()) c->setRemoteValue(key, value);
}

void HeadlessCloud::advanceServerTime(std::int64_t milliseconds) {
    if (cloud::CloudCore* c = localCore()) c->advanceServerTime(milliseconds);
}

int HeadlessCloud::asked(const std::string& operation) const {
    const auto it = asked_.find(operation);
    return it == asked_.end() ? 0 : it->second;
}

int HeadlessCloud::askedInAll() const {
    int all = 0;
    for (const auto& [operation, count] : asked_)
        all += count;
    return all;
}

void HeadlessCloud::submit(Job job) {
    // Counted before the fault is looked up, so refused and silenced requests count as asked too.
    ++asked_[job.operation];
    const auto fault = faults_.find(job.operation);
    if (fault != faults_.end()) {
        switch (fault->second) {
        case Fault::Fail:
            job.refuse({CloudOutcome::Failure, "failed as the test asked"});
            return;
        case Fault::Cancel:
            job.refuse({CloudOutcome::Cancelled, "cancelled"});
            return;
        case Fault::Silence:
            // The job is dropped here, so neither its work nor its refusal is called.
            return;
        }
    }
    const auto delay = delays_.find(job.operation);
    const std::int64_t now = settings().deviceMilliseconds();
    // The due time is fixed here, and a later setDelay does not move a request already queued.
    // With the clock at 1000 and a delay of 500 it is due at 1500.
    pending_.push_back({delay == delays_.end() ? now : now + delay->second, std::move(job)});
}

void HeadlessCloud::runDue() {
    const std::int64_t now = settings().deviceMilliseconds();
    // In the order asked; a job due later holds back none before it.
    std::vector<Pending> later;
    // Taken out whole, since a job may submit others while it runs: those land in the emptied
    // pending_, leave this loop's vector alone and wait for the next call.
    auto ready = std::exchange(pending_, {});
    for (Pending& p : ready) {
        if (p.due <= now)
            execute(p.job);
        else
            later.push_back(std::move(p));
    }
    // What the jobs submitted meanwhile goes after what waits.
    later.insert(later.end(), std::make_move_iterator(pending_.begin()),
                 std::make_move_iterator(pending_.end()));
    pending_ = std::move(later);
}

void HeadlessCloud::pump() {
    runDue();
    pollChanges();
}

} // namespace paw::platform
