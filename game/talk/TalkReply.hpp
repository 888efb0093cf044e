#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace paw {

class DogReactsToTalk;

// What the pet does as an answer, found by talking or replayed from the secrets map.
struct TalkReply {
    enum class Extra : std::uint8_t { none, loveHeart, statistics, joke };
    // Null for a command: found by talking it says "OK :)", replayed it only obeys.
    std::string (*line)(const DogReactsToTalk&) = nullptr;
    int tickMs = 0;
    std::string_view command = {};
    Extra extra = Extra::none;
};

// The replay of secrets 1 to 24; null for any other number.
const TalkReply* secretReply(int secret);

} // namespace paw
