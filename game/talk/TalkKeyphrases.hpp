#pragma once

#include <string>
#include <vector>

namespace paw {

// What the English recogniser listens for: a phrase for each keyword reply a speaker is likely to
// say whole. Phrases that matched everyday speech ("who are you" in any "... you") are left to
// the typed box.
std::vector<std::string> spokenKeyphrases();

} // namespace paw
