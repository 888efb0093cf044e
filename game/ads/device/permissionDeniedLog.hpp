#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

// The notice after the microphone was refused: how to allow it again, or write to the pet instead.
class permissionDeniedLog : public engine::Component {
public:
    engine::Ref<engine::Text> mainTextInfo, noPermTxt;
    engine::Ref<engine::GameObject> writeItCauseCantSpeak;
    engine::Ref<engine::GameObject> enableBackObj;

    void onEnable() override;
    void start() override;

    void callOnCloseInfo();
    void openUrlToVideo();
};

} // namespace paw
