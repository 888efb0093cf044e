#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/minigames/GAME.hpp"

#include <string>

namespace paw::engine {
class Button;
class Text;
} // namespace paw::engine

namespace paw {

class LOADING;
class Settings;

// A difficulty entry of the jigsaw menus: its star, its piece count and the button that loads
// the game scene behind the loading display.
class ComplexitySelect : public engine::Component {
public:
    // ---- set in the scene ----
    Complexity complexityID = Complexity::easy;
    engine::Ref<LOADING> load;
    engine::Ref<engine::GameObject> Star;
    engine::Ref<engine::Button> GoButton;
    std::string GameNameLevel;
    engine::Ref<engine::Text> Number;
    engine::Ref<Settings> settings;

    void start() override;

private:
    void go();
};

} // namespace paw
