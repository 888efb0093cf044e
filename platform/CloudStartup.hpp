#pragma once

#include <functional>

namespace paw::platform {

// The cloud backend's check of what it needs before it can start.
class CloudStartup {
public:
    enum class Status { Available, Unavailable };
    using Answer = std::function<void(Status)>;

    virtual ~CloudStartup() = default;
    // `answer` is called once, on the main thread; it may be called before this returns.
    virtual void checkDependencies(Answer answer) = 0;
};

} // namespace paw::platform
