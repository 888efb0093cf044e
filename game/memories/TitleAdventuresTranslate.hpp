#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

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
