#pragma once

#include "platform/speech/SpeechRecognizer.hpp"

#include <vector>

namespace paw {

// What the English recogniser listens for: a phrase for each keyword reply a speaker is likely to
// say whole, each with how sure the decoder must be. The thresholds keep sentences outside the
// list on the miss path; phrases that matched everyday speech ("who are you" in any "... you")
// are left to the typed box.
std::vector<platform::SpeechKeyphrase> spokenKeyphrases();

} // namespace paw
