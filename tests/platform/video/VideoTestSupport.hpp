#pragma once

#include "engine/objects/Ref.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace paw::test {

// Everything a player raised, in order.
class VideoEventLog {
public:
    explicit VideoEventLog(platform::VideoPlayer& player) {
        player.events.connect(*this, [this](const platform::VideoEvent& e) { events.push_back(e); });
    }
    const engine::LifeToken& lifeToken() const { return life_; }

    int count(platform::VideoEvent::Kind kind) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](auto& e) { return e.kind == kind; }));
    }
    std::vector<platform::VideoEvent::Kind> kinds() const {
        std::vector<platform::VideoEvent::Kind> out;
        for (auto& e : events)
            out.push_back(e.kind);
        return out;
    }

    std::vector<platform::VideoEvent> events;

private:
    engine::LifeToken life_ = std::make_shared<const bool>(true);
};

inline bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// Runs a program with exactly these arguments (no shell) and gives its exit status.
inline int runProgram(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::filesystem::path testCardTool() {
    return std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tools" / "make-test-card";
}

} // namespace paw::test
