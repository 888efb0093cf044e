#pragma once

#include "platform/cloud/CoreCloud.hpp"

#include <map>
#include <optional>
#include <vector>

namespace paw::platform {

// The same core on the test's folder, doing its work on the main thread when pumped (once a
// frame), with controls: per operation ("read", "write", "writeRaw", "remove", "call:getTime",
// "signInWithAuthCode", "signInAnonymously", "authenticate", "reportScore", "bestScores") a failure, a
// cancellation, silence or a delay of device time; the server clock; the start-up answer.
// Offline is the device's: the `online` of the settings.
class HeadlessCloud final : public CoreCloud {
public:
    enum class Fault { Fail, Cancel, Silence };

    explicit HeadlessCloud(Settings settings);
    ~HeadlessCloud() override;

    void setFault(const std::string& operation, std::optional<Fault> fault);
    void setDelay(const std::string& operation, double seconds);

    // The start-up check waits until answerStartup; without it the store's own check answers.
    void holdStartup() { holdStartup_ = true; }
    // Answers the waiting checks and every later one with `status`, within the call.
    void answerStartup(Status status);
    int checksWaiting() const { return static_cast<int>(waitingChecks_.size()); }
    void checkDependencies(std::function<void(Status)> answer) override;

    void setServerTime(std::int64_t milliseconds);
    void advanceServerTime(std::int64_t milliseconds);
    // What the next fetch of remote values serves; null removes the key.
    void setRemoteValue(const std::string& key, const cloud::Tree& value);

    // The requests that reached the double so far, of one operation or of all.
    int asked(const std::string& operation) const;
    int askedInAll() const;

    // Does the work that is due, then reads the change log.
    void pump() override;

private:
    struct Pending {
        std::int64_t due = 0;
        Job job;
    };
    void submit(Job job) override;
    void runDue();

    std::map<std::string, Fault> faults_;
    std::map<std::string, std::int64_t> delays_;
    std::map<std::string, int> asked_;
    std::vector<Pending> pending_;
    bool holdStartup_ = false;
    std::optional<Status> startupAnswer_;
    std::vector<std::function<void(Status)>> waitingChecks_;
};

} // namespace paw::platform
