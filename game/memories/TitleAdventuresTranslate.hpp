#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The memories map's title in the player's language.
class TitleAdventuresTranslate : public engine::Component {
public:
    engine::Ref<engine::Text> textTitleSet; // set in the scene
    void start() override;
};

} // namespace paw
