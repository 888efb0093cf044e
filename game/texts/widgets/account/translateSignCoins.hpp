#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The request to sign in to keep coins and items.
class translateSignCoins : public engine::Component {
public:
    engine::Ref<engine::Text> setThiTxt; // set in the scene

    void start() override;
};

} // namespace paw
