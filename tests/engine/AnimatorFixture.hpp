#pragma once

#include "engine/Animator.hpp"
#include "engine/AnimatorControllerBuilder.hpp"
#include "engine/World.hpp"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace paw::engine::test {

// Exact in binary, so normalised times land on keys and state ends without rounding.
constexpr float kStep = 0.125f;

// The loading overlay as scenes build it.
inline AnimatorController::Builder overlayBuilder() {
    AnimatorController::Builder b;
    b.state("in", 0.5f)
        .state("idle", 1, true)
        .state("out", 0.5f)
        .deactivateAtEnd()
        .transition("in", "idle")
        .atEnd()
        .transitionFromAny("out")
        .onTrigger("out");
    return b;
}

// An object with an animator, and time in frames.
struct AnimatorScene : ::testing::Test {
    World world;
    GameObject& object = world.createObject("overlay");
    Animator& animator = object.addComponent<Animator>();

    void frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i)
            world.tick(dt);
    }
    void use(std::shared_ptr<const AnimatorController> c) { animator.setController(std::move(c)); }
};

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(spdlog::default_logger()),
          logger_(std::make_shared<spdlog::logger>(
              "capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_))) {
        logger_->set_pattern("%l %v");
        spdlog::set_default_logger(logger_);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(const std::string& s) const {
        const std::string text = stream_.str();
        int n = 0;
        for (size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 1))
            ++n;
        return n;
    }

private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
    std::shared_ptr<spdlog::logger> logger_;
};

} // namespace paw::engine::test
