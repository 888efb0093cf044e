#pragma once

#include <string>
#include <string_view>

namespace paw::engine {

class World;

// A scene load asked for in the background and watched frame by frame. The world builds a scene
// within one frame, so the progress is 0 until it is built and 1 after. Read it while waiting:
// later loads change what it answers.
class SceneLoad {
public:
    // Asks the world for the scene; an unknown one is logged and the load is done at once, unbuilt.
    SceneLoad(World& world, std::string_view name);

    bool isDone() const;
    // 0 to 1; stays 0 when a later load overtook this one before it ran.
    float progress() const;

private:
    World& world_;
    std::string scene_;
    bool asked_ = false;
};

} // namespace paw::engine
