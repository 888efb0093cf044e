#pragma once

#include "tests/support/ScriptedRun.hpp"

#include <fmt/format.h>

#include <string>

namespace paw::test {

// From the gift box to the meal: the player names the pet, touches and pets it, changes rooms six
// times, follows the pet's wish to the kitchen, drops three items in the bag and shakes it over the bowl.
// The tutorial asks for the teeth at about 126 s.
inline std::string firstRunTutorialScript() {
    std::string script = firstRunGateScript();
    for (double at : {40.0, 40.5, 41.0, 41.5})
        script += fmt::format("at {} tap NewPetGiftBox(Clone)\n", at);
    for (int press = 0; press < 5; ++press)
        script += fmt::format("at {} tap giftBox\n", 61 + 0.5 * press);
    // The field comes with the breed's name in it.
    script += "at 73 tap FeatherTextInput\n";
    for (int key = 0; key < 4; ++key)
        script += fmt::format("at {} key backspace\n", 73.2 + 0.1 * key);
    script += "at 73.7 text Rex\nat 74.5 tap applyNameBtn\n"
              "at 80 tap Head\nat 81.5 tap Body\nat 83 drag Body 3 80,0 -80,0 80,0 -80,0 80,0 -80,0\n";
    for (int change = 0; change < 6; ++change)
        script += fmt::format("at {} tap right\n", 89 + 2 * change);
    script += "at 105.5 tap helperObject\nat 108 tap FoodB_2\n";
    for (double at : {110.0, 110.7, 111.4})
        script += fmt::format("at {} tap itemImage\n", at);
    // Over the bowl, shaken from side to side.
    script += "at 114 drag /KitchenGame/foodBag 12 -144,0";
    for (int shake = 0; shake < 40; ++shake)
        script += shake % 2 ? " -178,0" : " -110,0";
    return script + "\n";
}

// The rest of the first day after the meal: the teeth, the ball, the fleas, the drinks from the store,
// the daily list and the snack through its offer; the tutorial reaches its checkpoint at about 261 s.
inline std::string firstDayTutorialScript() {
    std::string script = firstRunTutorialScript();
    // Three brushes from the shelf, then brushing in the mouth.
    script += "at 128 tap helperObject\nat 131 tap ToothB_1\n";
    for (double at : {134.0, 134.7, 135.4})
        script += fmt::format("at {} tap itemImage\n", at);
    script += "at 138 drag ToothBrush 12 -135,-144";
    for (int stroke = 0; stroke < 47; ++stroke)
        script += stroke % 2 ? " -135,-144" : " -235,-144";
    // The ball in your room, three plays.
    script += "\nat 152 tap helperObject\nat 155 tap BallH\nat 156 tap BallH\nat 157 tap BallH\n";
    // Three spray cans, then spraying.
    script += "at 163 tap helperObject\nat 166 tap FleeB_1\n";
    for (double at : {168.0, 168.7, 169.4})
        script += fmt::format("at {} tap itemImage\n", at);
    script += "at 172 hold spraycans 10\n";
    // The empty drinks shelf, three waters from the store, three drinks into the jar, poured.
    script += "at 186 tap helperObject\nat 189 tap WaterB_1\nat 195 tap itemImage\n"
              "at 198 tap card40\nat 199 tap card40\nat 200 tap card40\nat 203 tap closeBtn\n";
    for (double at : {205.0, 205.7, 206.4})
        script += fmt::format("at {} tap itemImage\n", at);
    script += "at 209 drag /KitchenGame/waterJug 14 -110,0";
    for (int shake = 0; shake < 46; ++shake)
        script += shake % 2 ? " -144,0" : " -76,0";
    // The daily list, then the snack.
    return script + "\nat 226 tap activitesBtn\nat 233 tap Close_BtnClip\nat 236 tap helperObject\n"
                    "at 239 tap SnackB_3\nat 246 tap AdWindowsCanvas/SnackOfferCanvas/snackAddWatch_NOFF/yesBtn\n";
}

} // namespace paw::test
