#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class RectTransform;
} // namespace paw::engine

namespace paw {

// A store button that takes its notch animation when the safe area shows a notch.
class setRightAnimationStoreBtn : public engine::Component {
public:
    static constexpr std::string_view notchController = "OpenStoreNotch";

    engine::Ref<engine::Animator> animator; // set in the scene
    bool RightOrientation = false;          // set in the scene
    engine::Ref<engine::RectTransform> Panel;
    engine::Rect LastSafeArea;

    void awake() override;
    void update() override;

private:
    void compareSafeArea();
};

} // namespace paw
