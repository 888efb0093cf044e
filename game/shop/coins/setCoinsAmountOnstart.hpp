#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// A label with the coin balance, written at its first frame and when asked.
class setCoinsAmountOnstart : public engine::Component {
public:
    engine::Ref<engine::Text> setCoinsText;

    void start() override { seCoinsText(); }
    void seCoinsText();
};

} // namespace paw
