#pragma once

#include "engine/objects/Component.hpp"
#include "game/texts/TextRow.hpp"

#include <span>

namespace paw {

// The please-wait line on its object's text, set again at each enabling; the text is its own.
class translateLoading : public engine::Component {
public:
    static std::span<const TextRow> textRows();

    void onEnable() override;
};

} // namespace paw
