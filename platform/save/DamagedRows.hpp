#pragma once

#include <string_view>

namespace paw::platform {

class SaveDatabase;

// Where a save or preference row that cannot be read is copied, bytes and all (key, type, value,
// UTC time), before the game's default replaces it. Each damaged value is kept once, however often
// it is read.
namespace damagedRows {

inline constexpr std::string_view kTable = "damaged_rows";

bool createTable(SaveDatabase& db);
// Copies the row `key` of our table `from` (a name of ours, never input) and logs where it went;
// `who` starts the log line. A copy that fails is logged and is not the caller's failure.
void keep(SaveDatabase& db, std::string_view from, std::string_view key, std::string_view who);

} // namespace damagedRows
} // namespace paw::platform
