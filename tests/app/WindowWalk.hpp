#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {

// The hat and glasses a player wears (0: none).
struct Outfit {
    int hat = 0;
    int glasses = 0;
};

// The coins the shopper starts with.
inline constexpr int kShopperCoins = 500;

// A returning player past the tutorial with a pet of that breed (the second breed's video as the
// download left it) in that outfit, some of every item the shelves offer and coins to spare.
void shopper(const std::filesystem::path& folder, std::string_view breed, Outfit outfit);

// A script of taps 0.9 s apart from `at` on, with a dump after a tap given what it must show.
struct Walk {
    double at;
    std::string script;
    std::vector<std::string> expected;

    void tap(const std::string& object, const std::string& shows = {});
    // A dump `at` now given what it must show.
    void look(const std::string& shows);
    // The later steps wait until `object` is shown: for what follows an answer of the store, which
    // comes on its own clock.
    void waitFor(const std::string& object);
    // From the living room, the five right arrows to the outdoors.
    void toOutdoors();
    // Outdoors: the room's menu, the preview of its social `button` and the preview's button, which
    // shows the friend list's `panel`.
    void openFriendList(const std::string& button, const std::string& panel);
};

// A returning player signs in from the home's sign and walks the room arrows to the outdoors.
Walk signedInOutdoors();
// The same player, signed in already, walks to the outdoors.
Walk outdoors();
// A player with no friends signs in, goes outdoors and sends a friend invite.
Walk sendInvite();
// A player who opened an invite signs in, goes outdoors, sees the request and accepts it; the new
// friend's window is looked at `wait` seconds after it shows.
Walk acceptInvite(double wait);

// A returning player whose pet keeps no routines: a missed one would have it make a mess at the
// next start, which holds the room arrows.
void playerWithoutRoutines(const std::filesystem::path& data);
// The link of the invite the dump's last shared text holds: its last line.
std::string sharedLink(const nlohmann::ordered_json& dump);
// A player who came by a referral link, on the steps window at the home's start: signs in from
// its first step and, once the new account's scene has reloaded, presses the snack button.
Walk invitedPlayerClaimsTheGift();

} // namespace paw::test
