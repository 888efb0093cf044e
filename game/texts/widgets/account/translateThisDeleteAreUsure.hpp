#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/texts/TextRow.hpp"

#include <span>

namespace paw::engine {
class Text;
}

namespace paw {

// The warning before all saved data is deleted; the text is its own.
class translateThisDeleteAreUsure : public engine::Component {
public:
    engine::Ref<engine::Text> textSet; // set in the scene

    static std::span<const TextRow> textRows();

    void start() override;
};

} // namespace paw
