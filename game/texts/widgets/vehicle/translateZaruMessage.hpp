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

// Zaru's letter at the end of the adventure so far; the text is its own.
class translateZaruMessage : public engine::Component {
public:
    engine::Ref<engine::Text> catoMsgTxt; // set in the scene
    std::string getLanguageInfo;

    static std::span<const TextRow> textRows();

    void start() override;

    std::string_view translateCatoMessage(std::string_view izberijezikan) const;
};

} // namespace paw
