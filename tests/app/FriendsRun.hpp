#pragma once

#include "tests/app/WindowWalk.hpp"
#include "tests/support/TempFolder.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace paw::test {

// Plays the walk headless against `cloud` and checks that each place showed what it must: the
// dumps, the last one from the end of the run.
std::vector<nlohmann::ordered_json> playWalk(const std::filesystem::path& data, const std::string& cloud,
                                             const Walk& walk, const std::vector<std::string>& more,
                                             const std::string& clock);
// Ann, signed in, sends an invite from the outdoors; Bob opens her link, signs in and accepts it
// outdoors; Ann comes back to the outdoors. Both list the other by id and plain name.
void twoPlayersBecomeFriends(const TempFolder& temp, const std::string& cloud);
// Outdoors, the walk button's friend list and the friend's row: the invitation sent.
Walk inviteToWalk();
// Outdoors, the walk-invitations button, its window and the first row's accept; the accepted
// window a few seconds later.
Walk acceptWalk();

} // namespace paw::test
