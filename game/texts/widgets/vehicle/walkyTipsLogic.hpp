#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/texts/TextRow.hpp"

#include <span>
#include <string>
#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

// A tip of the vehicle adventure, drawn at random each time the screen starts; the texts are its own.
class walkyTipsLogic : public engine::Component {
public:
    engine::Ref<engine::Text> tipyTitle; // set in the scene
    engine::Ref<engine::Text> tipyText;  // set in the scene
    std::string defaultLanguage;

    static std::span<const TextRow> textRows();

    void start() override;

    std::string_view tipsyTranslate(std::string_view izberijezikan) const;
    // Tips 1 to 3; any other number gives an empty text.
    std::string_view tipyWalkGameGet(std::string_view izberijezikan, int getTipN) const;
};

} // namespace paw
