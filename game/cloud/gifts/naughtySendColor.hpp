#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Image;
}

namespace paw {

class SocialAspectLogic;

// A colour choice for a prank: five swatches and the prank in the colour picked.
class naughtySendColor : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<SocialAspectLogic> socialAspectLogic;
    engine::Ref<engine::Image> colorA, colorB, colorC, colorD, colorE, naughtyItemImg;

    int itemID = 0;
    std::string colorID;

    void start() override;
    void setItemPresentationImageAndColor(int socialItem);
    void onColorSelected(int color);
    void onConfirmSendNaughtyItem();
};

} // namespace paw
