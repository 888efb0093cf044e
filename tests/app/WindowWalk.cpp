/*
 * Prepares the saved players and the tap scripts that window tests play. The player functions
 * write a save folder directly through SaveDatabase. The walk functions build a Walk, whose `at`
 * is a running time in seconds from which each step takes its own. Each dump line written to the
 * script adds one name to `expected`, in the same order, because playInWindow pairs dumps and
 * names by index. sendInvite and acceptInvite continue the walk that signedInOutdoors begins.
 */
#include "tests/app/WindowWalk.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "tests/app/SavedData.hpp"

#include <fmt/format.h>

namespace paw::test {

void shopper(const std::filesystem::path& folder, std::string_view breed, Outfit outfit) {
    std::filesystem::create_directories(folder);
    // copy_file throws when its target exists, so this breed needs a folder that does not hold the
    // video yet.
    if (breed == breeds::shibaInu)
        std::filesystem::copy_file(std::filesystem::path(PAW_SOURCE_ASSETS) / "Served" / "shibainumain",
                                   folder / "shibainumain");
    auto db = platform::SaveDatabase::open(folder);
    platform::SaveFile save(*db);
    // Both ends of a range count: {1, 6} stocks ids 1 to 6, two of each.
    platform::SaveFile::IntIntMap stock;
    for (auto [first, last] : {std::pair{1, 6},
                               {20, 25},
                               {40, 45},
                               {60, 66},
                               {80, 86},
                               {100, 104},
                               {120, 125},
                               {140, 145},
                               {160, 165},
                               {180, 185},
                               {200, 205},
                               {300, 311},
                               {400, 411},
                               {500, 503},
                               {600, 605},
                               {700, 714},
                               {1000, 1011}})
        for (int id = first; id <= last; ++id)
            stock[id] = 2;
    save.saveIntIntMap(keys::itemStock, stock);
    save.saveInt(keys::coins, kShopperCoins);
    save.saveInt(keys::firstHarvest, 1);
    save.saveInt(std::string(breed) + "downloaded", 1);
    platform::PreferenceStore prefs(*db);
    prefs.setInt(keys::terms, 1);
    prefs.setInt(keys::ageSet, 17);
    prefs.setInt(keys::tutDoneN, 1);
    // Signed in on this computer: no sign-in warning stands over the home.
    prefs.setInt(CloudGet::signedInPreference, 1);
    prefs.setString(keys::breed, breed);
    prefs.setInt(keys::forBreed("apperalSetItemReturn1", breed), outfit.hat);
    prefs.setInt(keys::forBreed("apperalSetItemReturn2", breed), outfit.glasses);
    prefs.save();
}

// Time moves first, so a walk at 17.5 taps at 18.4. Its dump comes 0.6 s later, at 19.0, and
// leaves 0.3 s before the next tap at 19.3.
void Walk::tap(const std::string& object, const std::string& shows) {
    at += 0.9;
    script += fmt::format("at {:.1f} tap {}\n", at, object);
    // Without a name there must be no dump either, or the later dumps would be compared with the
    // wrong names.
    if (shows.empty()) return;
    script += fmt::format("at {:.1f} dump\n", at + 0.6);
    expected.push_back(shows);
}

// Does not move `at`, so a caller that needs the screen to change first adds the time itself.
void Walk::look(const std::string& shows) {
    script += fmt::format("at {:.1f} dump\n", at);
    expected.push_back(shows);
}

// The time waited is not added to `at`: later steps are written as if the object had shown at
// once.
void Walk::waitFor(const std::string& object) {
    // Far longer than any answer takes, in game time, which a headless run plays far faster.
    constexpr double kLongestWait = 120;
    script += fmt::format("at {:.1f} wait {} {:.0f}\n", at, object, kLongestWait);
}

void Walk::toOutdoors() {
    // Each arrow takes 0.9 + 1.1 = 2 s, so the five move `at` on by 10 s.
    for (int room = 1; room < 6; ++room) {
        tap("right");
        at += 1.1;
    }
}

Walk signedInOutdoors() {
    // Taps fall at 18.4 and 19.3, the extra 1.5 s brings `at` to 20.8, and the arrows end the walk
    // at 30.8.
    Walk walk{17.5, "", {}};
    walk.tap("notSignedIn", "SignInWindow_NOFF");
    walk.tap("SignInFindSingInBtn");
    walk.at += 1.5;
    walk.toOutdoors();
    return walk;
}

Walk outdoors() {
    Walk walk{19.9, "", {}};
    walk.toOutdoors();
    return walk;
}

void Walk::openFriendList(const std::string& button, const std::string& panel) {
    // The action button counts the outdoors' menu open, shown on entering or closed by a reward
    // window: its first press closes it, the second opens it.
    tap("ActionButton");
    // The pause keeps the two presses of the same button 2.9 s apart.
    at += 2;
    tap("ActionButton", button);
    tap(button, "PreviewBtn");
    tap("PreviewBtn", panel);
}

Walk sendInvite() {
    // Four names are expected in all, one from signing in and three from openFriendList, so
    // playInWindow looks for five dumps, its closing one included.
    Walk walk = signedInOutdoors();
    walk.openFriendList("AddFriendBtn", "SendFirstInvite_NOFF");
    walk.tap("AddFriendSocialBtn");
    return walk;
}

Walk acceptInvite(double wait) {
    Walk walk = signedInOutdoors();
    // Once Zaru's greeting outdoors has flown in.
    walk.at += 4;
    walk.look("newFriendRequestWindow_NOFF");
    walk.tap("acceptBtn");
    walk.waitFor("youGotAnewFriend_NOFF");
    walk.at += wait;
    walk.look("youGotAnewFriend_NOFF");
    return walk;
}

// The flags of routines 1 and 2 are set to 0 after returningPlayer has made the save, so they
// replace whatever it put there.
void playerWithoutRoutines(const std::filesystem::path& data) {
    returningPlayer(data);
    auto db = platform::SaveDatabase::open(data);
    platform::PreferenceStore prefs(*db);
    for (int routine = 1; routine <= 2; ++routine)
        prefs.setInt(keys::numbered(keys::scheduleOn, routine), 0);
    prefs.save();
}

std::string sharedLink(const nlohmann::ordered_json& dump) {
    // A dump without the key counts as one with an empty list, and both give an empty link.
    const auto& shared = dump.value("sharedTexts", nlohmann::ordered_json::array());
    if (shared.empty()) return {};
    const std::string text = shared.back().value("text", "");
    // For a text of one line rfind gives npos, and npos + 1 wraps to 0, so the whole text is
    // returned.
    return text.substr(text.rfind('\n') + 1);
}

Walk invitedPlayerClaimsTheGift() {
    Walk walk{17.5, "", {}};
    walk.look("InviteFriendsInstructions_NOFF");
    walk.tap("btn1", "SignInWindow_NOFF");
    walk.tap("SignInFindSingInBtn");
    // The 5 s leave room for the scene's reload: signing in is tapped at 19.3, the check mark
    // looked for at 24.3.
    walk.at += 5;
    walk.look("checkMark2");
    walk.tap("btn2", "giveInviteReward");
    return walk;
}

} // namespace paw::test
