#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The try-saying hint: a different sentence the pet understands at each showing.
class sayThisTxt : public engine::Component {
public:
    static constexpr int phrases = 3;
    engine::Ref<engine::Text> trySayingTxt, wordTxt; // set in the scene
    int countSave = 0;
    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("trySayingTxt", trySayingTxt);
        needs.need("wordTxt", wordTxt);
    }
    void onEnable() override;
};

} // namespace paw
