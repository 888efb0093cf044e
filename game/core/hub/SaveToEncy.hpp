#pragma once

#include <string>
#include <string_view>

namespace paw {

// The save file with caller-given defaults, for the match-three kit. Same file as the hub's
// accessors: a key saved through one reads through the other.
class SaveToEncy {
public:
    static void saveString(std::string_view key, std::string_view value);
    static void saveFloat(std::string_view key, float value);
    static void saveInt(std::string_view key, int value);
    static std::string getString(std::string_view key, std::string_view defaultI);
    static float getFloat(std::string_view key, float defaultI);
    static int getInt(std::string_view key, int defaultI);
};

} // namespace paw
