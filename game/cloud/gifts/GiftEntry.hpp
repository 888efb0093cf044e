#pragma once

#include "platform/cloud/Cloud.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace paw {

// One received entry as the game keeps it: {item, quantity or colour} or {letter, emoji...}; a
// message also has its emoji alone.
struct GiftEntry {
    std::vector<std::int32_t> record;
    std::optional<std::vector<std::int32_t>> message;
};

// The entry's first item; none when it is not a gift this game can show (an unknown item, a colour
// outside 1 to 5, a character that is no emoji, or text where a number belongs).
std::optional<GiftEntry> readGiftEntry(const cloud::Snapshot& entry);

} // namespace paw
