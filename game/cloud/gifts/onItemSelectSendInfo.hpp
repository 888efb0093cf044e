#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

class SocialAspectLogic;

// One prank of the prank window: its name, and a tap that offers it.
class onItemSelectSendInfo : public engine::Component {
public:
    // ---- set in the scene ----
    int socialItemSet = 0;
    engine::Ref<SocialAspectLogic> socialAspectLogic;
    engine::Ref<engine::Text> itemNameText;

    void onEnable() override;
    void onClickItemSend();
};

} // namespace paw
