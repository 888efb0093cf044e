#pragma once

#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace paw::test {

// A player past the gate and the tutorial, in a data folder no game has open.
inline void returningPlayer(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    auto db = platform::SaveDatabase::open(data);
    platform::PreferenceStore prefs(*db);
    prefs.setInt(keys::terms, 1);
    prefs.setInt(keys::ageSet, 17);
    prefs.setInt(keys::tutDoneN, 1);
    prefs.save();
}

// The pet had a snack: the preference the pets' snacks count in.
inline void snackGiven(const std::filesystem::path& data) {
    auto db = platform::SaveDatabase::open(data);
    platform::PreferenceStore prefs(*db);
    prefs.setInt("snacks", 1);
    prefs.save();
}

inline int savedInt(const std::filesystem::path& data, std::string_view key) {
    auto db = platform::SaveDatabase::open(data);
    return platform::SaveFile(*db).loadInt(key);
}

inline std::string savedText(const std::filesystem::path& data, std::string_view key) {
    auto db = platform::SaveDatabase::open(data);
    return platform::SaveFile(*db).loadString(key);
}

} // namespace paw::test
