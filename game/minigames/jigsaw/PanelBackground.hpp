#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Button;
class Image;
} // namespace paw::engine

namespace paw {

class Settings;
class UI_GAME;
class UI_Levels;

// One background choice of the jigsaw menus, marked while it is the stored one.
class PanelBackground : public engine::Component {
public:
    // ---- set by the menu that makes it ----
    std::string Sp;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> Yes;
    engine::Ref<UI_Levels> UILevel;
    engine::Ref<UI_GAME> UIGame;
    int ID_list = 0;
    engine::Ref<Settings> settings;

    void start() override;
    void UpdYes();

private:
    void choose();
};

} // namespace paw
