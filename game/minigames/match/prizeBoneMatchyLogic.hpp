#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class prizeMainGiveLogic;

// The pointer on a milestone prize's picture opens its window.
class prizeBoneMatchyLogic : public engine::Component {
public:
    engine::Ref<prizeMainGiveLogic> prize;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onMouseDown() override;
};

} // namespace paw
