#pragma once

#include <filesystem>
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
};

// A player who came by a referral link, on the steps window at the home's start: signs in from
// its first step and, once the new account's scene has reloaded, presses the snack button.
Walk invitedPlayerClaimsTheGift();

} // namespace paw::test
