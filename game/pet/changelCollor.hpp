#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class SpriteRenderer;
}

namespace paw {

// A background tinted with one of six preset colours, kept in the preference "Pcolor".
class changelCollor : public engine::Component {
public:
    static constexpr std::string_view Pcolor = "Pcolor";

    // ---- set in the scene ----
    engine::Ref<engine::SpriteRenderer> spriteBackground;
    float divide = 255;

    void onEnable() override;
    void onSliderChangeCollor(int i);
};

} // namespace paw
