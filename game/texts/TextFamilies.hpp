#pragma once

#include "game/texts/TextRow.hpp"

#include <array>
#include <span>

namespace paw {

// A text table made of families: each family is a class of getters over one table of rows, and
// the table inherits the getters of all of them. The rows of every family stay reachable for the
// data check.
template <class... Families> class TextFamilies : public Families... {
public:
    static std::array<std::span<const TextRow>, sizeof...(Families)> familyRows() {
        return {Families::textRows()...};
    }
};

} // namespace paw
