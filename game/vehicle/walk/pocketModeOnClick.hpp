#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

// The pocket cover: it keeps the walk from reacting in a pocket until enough quick taps lift it.
class pocketModeOnClick : public engine::Component {
public:
    // ---- settings of the scene ----
    int timesToClick = 5;
    float deleteClickTime = 2;

    int clickCount = 0;
    std::string setText;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> showClickCount;
    engine::Ref<engine::Text> showClickCountText;
    engine::Ref<engine::GameObject> disablePocketGameObj;

    void onEnable() override;
    void onClickPocketBtn();
};

} // namespace paw
