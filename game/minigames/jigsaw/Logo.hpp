#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw {

class Settings;

// The jigsaw menus' start screen: after a second, the picture list when no difficulty is chosen,
// else the game.
class Logo : public engine::Component {
public:
    // ---- set in the scene ----
    float maxTime = 1;
    std::string nameLevels = "Levels";
    std::string nameGame = "GAME";
    engine::Ref<Settings> settings;

    float dt = 0;
    bool isLevels = false;

    void start() override;
    void fixedUpdate() override;

private:
    engine::Sequence choose();
};

} // namespace paw
