#pragma once

#include "engine/math/Math.hpp"

#include <string>

namespace paw {

// The arena record: the user's name, look and weight, and the size the creature had last.
struct gameData {
    std::string playerName = "You";
    std::string mouthID = "Mouth1";
    std::string eyesID = "Eyes1";
    std::string bodyID = "Body1";
    engine::Color bodyCollor = engine::Color::white();
    float playerScore = 1;
    float playerActualSize = 1;
};

// The record kept in the save file.
// TODO(arena): not built yet
inline gameData loadGameDataFromSaveFile() {
    return {};
}

} // namespace paw
