#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Image;
} // namespace paw::engine

namespace paw {

// The toggle that slides the social-page buttons out of the way and back.
class clickLogicHideInsty : public engine::Component {
public:
    static constexpr const char* outSprite = "icon_star";
    static constexpr const char* inSprite = "closebtn";

    // ---- set in the scene ----
    engine::Ref<engine::Image> closeBtn, instagramNOFF, catoA, catoB;
    engine::Ref<engine::Animator> animatorIs;

    int clickCount = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void callOnClick();
    // Whether the three pictures take touches: not while they are slid out.
    void disabelRays();
    void enableRays();

private:
    void setRays(bool on);
};

} // namespace paw
