#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The coins-won window: the number between asterisks and its caption.
class translateYouGotCoins : public engine::Component {
public:
    engine::Ref<engine::Text> coinsSetText;    // set in the scene
    engine::Ref<engine::Text> textToSetObject; // set in the scene

    void setNuumberOfCoinsGet(int coiNumber);
};

} // namespace paw
