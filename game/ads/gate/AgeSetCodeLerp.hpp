#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
} // namespace paw::engine

namespace paw {

class splashyLogicNew;

// The age picker: a number with two arrows that step it, and repeat while held.
class AgeSetCodeLerp : public engine::Component {
public:
    static constexpr int startAge = 19;
    static constexpr float repeatDelay = 0.2f;
    static constexpr float repeatEvery = 0.06f;

    int clickCount = startAge;
    int clickLeftRight = 0;
    engine::Ref<engine::Text> A0;
    engine::Ref<engine::GameObject> buttonSetClicky;
    engine::Ref<splashyLogicNew> splashyLogicS;

    void start() override;

    void onClickLeft();
    void onClickRight();
    void onPointerDownLeft();
    void onPointerDownRight();
    void onPointerUpCancelRepeat();
    void setNumbers();
    void roboTestSetAge();

private:
    void cancelRepeats();
};

} // namespace paw
