#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

class RandomEventsLogic;

// The flies of the home's flies event; a shower that ends while they show wins the event.
class flyLogicTogether : public engine::Component {
public:
    static constexpr int fliesEvent = 5;

    engine::Ref<RandomEventsLogic> randomEventsLogicS;

    // TODO(rewards): not built yet
    void gameDone();
};

} // namespace paw
