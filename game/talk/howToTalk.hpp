#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The notice the talk button shows on its first use.
class howToTalk : public engine::Component {
public:
    engine::Ref<engine::Text> title, body; // set in the scene
    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("title", title);
        needs.need("body", body);
    }
    void start() override;
};

} // namespace paw
