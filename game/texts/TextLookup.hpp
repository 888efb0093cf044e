#pragma once

#include "game/texts/TextRow.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// How every getter of the two text tables picks its text. A getter finds its rows with linesOf or
// rowOf and hands them to one of the lookups with the code and selector it was given; the default
// for a code, number, breed or key outside its set is the getter's own, passed as the fallback.
namespace paw {

// Where the code's text stands in a row; nothing for any code but the four (exact comparison).
std::optional<std::size_t> languageIndex(std::string_view code);

std::string_view textIn(std::string_view code, const TextRow& row, std::string_view fallback = {});

// The text of the line that `pick` names exactly.
std::string_view lineIn(std::string_view code, std::span<const TextRow> lines, const TextPick& pick,
                        std::string_view fallback = {});

// A line of the breed (empty for a getter without breeds) numbered by one draw from [first, end)
// on the shared generator. Nothing is drawn when the code or the breed has no line or the breed
// has a single one; a drawn number without a line gives the fallback.
std::string_view randomLineIn(std::string_view code, std::span<const TextRow> lines, std::string_view breed,
                              int first, int end, std::string_view fallback = {});

namespace detail {
template <std::size_t N>
constexpr std::span<const TextRow> findLines(const TextRow (&rows)[N], std::string_view getter) {
    std::size_t first = 0;
    while (first < N && rows[first].getter != getter)
        ++first;
    std::size_t end = first;
    while (end < N && rows[end].getter == getter)
        ++end;
    if (first == end) throw "no rows for this getter";
    for (std::size_t i = end; i < N; ++i)
        if (rows[i].getter == getter) throw "the rows of a getter must stand together";
    return {rows + first, end - first};
}
} // namespace detail

// A getter's rows in its family's table, found while compiling: a misspelt getter name or rows
// that do not stand together stop the build.
template <std::size_t N>
consteval std::span<const TextRow> linesOf(const TextRow (&rows)[N], std::string_view getter) {
    return detail::findLines(rows, getter);
}

// The one row of a getter with a single text.
template <std::size_t N> consteval const TextRow& rowOf(const TextRow (&rows)[N], std::string_view getter) {
    const std::span<const TextRow> lines = detail::findLines(rows, getter);
    if (lines.size() != 1) throw "this getter has more than one row";
    return lines.front();
}

} // namespace paw
