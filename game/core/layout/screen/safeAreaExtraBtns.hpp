#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class RectTransform;
}

namespace paw {

// Extra buttons that switch to their notch animation once, shortly after they appear.
class safeAreaExtraBtns : public engine::Component {
public:
    std::string setTrigger; // set in the scene; empty for none
    bool startCheck = false;
    engine::Ref<engine::RectTransform> Panel;
    engine::Rect LastSafeArea;

    void awake() override;
    void start() override;
    void update() override;
    void setBoolCheck() { startCheck = true; }
};

} // namespace paw
