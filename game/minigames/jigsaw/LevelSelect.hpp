#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string>

namespace paw::engine {
class Button;
class Image;
} // namespace paw::engine

namespace paw {

class Settings;

// A picture entry of the jigsaw menus: the picture, a star per difficulty finished, and the
// button that opens the difficulty list for it.
class LevelSelect : public engine::Component {
public:
    // ---- set by the list that makes it ----
    int levelID = 0;
    engine::Ref<engine::GameObject> PanelComplexity;
    std::array<engine::Ref<engine::GameObject>, 3> Star; // Star_1 to Star_3: easy, normal, heavy
    engine::Ref<engine::Image> ImgLevel;
    engine::Ref<engine::Button> GoButton;
    engine::Ref<Settings> settings;

    void start() override;
    void onDestroy() override;
    // The sprite name its picture shows under.
    std::string pictureName() const;

private:
    void go();
    bool shown_ = false;
};

} // namespace paw
