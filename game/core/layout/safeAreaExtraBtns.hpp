#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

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
