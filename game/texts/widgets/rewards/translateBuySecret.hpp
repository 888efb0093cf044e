#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The buy-a-secret window: the question with the price below it, and how else to find secrets.
// Set at each enabling, so the price and the language are those of the moment.
class translateBuySecret : public engine::Component {
public:
    // The reward table's row of a secret's price.
    static constexpr int secretPriceReward = 9;

    engine::Ref<engine::Text> title; // set in the scene
    engine::Ref<engine::Text> main;  // set in the scene

    void onEnable() override;
};

} // namespace paw
