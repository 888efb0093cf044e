#pragma once

#include "engine/objects/Component.hpp"
#include "game/texts/TextRow.hpp"

#include <span>

namespace paw {

// The wait line while a full-screen ad loads, on its object's text as soon as the object exists;
// the text is its own.
class translateInterstitialLoad : public engine::Component {
public:
    static std::span<const TextRow> textRows();

    void awake() override;
};

} // namespace paw
