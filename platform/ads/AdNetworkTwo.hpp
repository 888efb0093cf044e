#pragma once

#include <functional>
#include <string>

namespace paw::platform {

// The second ad network: a start with a game id, then placements loaded and shown by id. Every
// callback comes on the main thread.
class AdNetworkTwo {
public:
    enum class Completion { Completed, Skipped, Undetermined };
    struct ShowEvents {
        std::function<void()> started, clicked;
        std::function<void(const std::string& error)> failed;
        std::function<void(Completion)> completed;
    };

    virtual ~AdNetworkTwo() = default;
    virtual void initialize(const std::string& gameId, bool testMode, std::function<void()> completed,
                            std::function<void(const std::string& error)> failed) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isShowing() const = 0;
    virtual void load(const std::string& placementId, std::function<void()> loaded,
                      std::function<void(const std::string& error)> failed) = 0;
    virtual void show(const std::string& placementId, const std::string& caption, ShowEvents events) = 0;
};

} // namespace paw::platform
