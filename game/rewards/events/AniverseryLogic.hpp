#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

// The anniversary panel: which anniversary of the pet it is, and its gift.
class AniverseryLogic : public engine::Component {
public:
    engine::Ref<engine::Text> mainText;

    void onEnable() override;
    // "#" and the stage of that day counter, a blank and the gift line.
    static std::string panelText(int dayCounter, std::string_view giftLine);
};

} // namespace paw
