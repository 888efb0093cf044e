#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

// The notice asking the player to switch the game service on, with a link to a how-to video.
class gameServiceDisabled : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> mainText, secondText;
    engine::Ref<engine::GameObject> backObj;

    void onEnable() override;
    void start() override;

    void callOnCloseInfo();
    void openUrlToVideo();
};

} // namespace paw
