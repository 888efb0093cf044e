/*
 * Gives each clip name one checked spelling in C++, split into music and sfx, so that a mistyped
 * name fails to compile instead of failing at load. The views point at string literals, which live
 * for the whole run, so they can be stored or passed on freely. Being inline, each constant is a
 * single object however many source files include the header.
 */
#pragma once

#include <string_view>

// Clip names the game plays through lerpingGlobal: files under <assets>/Audio/ without extension.
// tools/make-placeholder-sounds reads this file to make a stand-in for each.

// Music tracks.
namespace paw::music {
// The text on the right selects the file; the identifier matters only to C++ code. Renaming a
// sound therefore means changing the literal and the file together.
inline constexpr std::string_view carintro = "carintro";
inline constexpr std::string_view happyvile = "happyvile";
inline constexpr std::string_view movieIntroMonoMix = "movieIntroMonoMix";
inline constexpr std::string_view windHowling = "windHowling";
} // namespace paw::music

// Sound effects.
namespace paw::sfx {
inline constexpr std::string_view Fail = "Fail";
// Capitals are mixed across the names, as in Fail and click, and where the file system is
// case-sensitive the literal must match its file exactly.
inline constexpr std::string_view SlideSfx = "SlideSfx";
inline constexpr std::string_view Stone = "Stone";
inline constexpr std::string_view XpPickUp = "XpPickUp";
inline constexpr std::string_view bravoDone = "bravoDone";
inline constexpr std::string_view boxyshake = "boxyshake";
inline constexpr std::string_view clawHit = "clawHit";
inline constexpr std::string_view click = "click";
inline constexpr std::string_view cloudPop = "cloudPop";
inline constexpr std::string_view coinPickUp = "coinPickUp";
inline constexpr std::string_view countXp = "countXp";
inline constexpr std::string_view cropCrunch = "cropCrunch";
inline constexpr std::string_view craneLoop = "craneLoop";
inline constexpr std::string_view craneStart = "craneStart";
inline constexpr std::string_view craneStop = "craneStop";
inline constexpr std::string_view crash = "crash";
inline constexpr std::string_view crateHit = "crateHit";
inline constexpr std::string_view egyptNice = "egyptNice";
inline constexpr std::string_view farty = "farty";
inline constexpr std::string_view fliesBuzz = "fliesBuzz";
inline constexpr std::string_view ftimebravo = "ftimebravo";
inline constexpr std::string_view fuelPickUp = "fuelPickUp";
inline constexpr std::string_view gremlinSound = "gremlinSound";
inline constexpr std::string_view happyowly = "happyowly";
inline constexpr std::string_view hitCar = "hitCar";
inline constexpr std::string_view honkyhonk = "honkyhonk";
inline constexpr std::string_view idea = "idea";
// showSfxEffect does not go through this name: its magicPoof template carries its own sound.
inline constexpr std::string_view magicPoofSfx = "magicPoofSfx";
inline constexpr std::string_view movieShocker = "movieShocker";
inline constexpr std::string_view movieWind = "movieWind";
inline constexpr std::string_view niceRuvo = "niceRuvo";
// This is a different clip from CARS_oneStart below, whose text has the folder in front.
inline constexpr std::string_view oneStart = "oneStart";
inline constexpr std::string_view owlybrrrr = "owlybrrrr";
inline constexpr std::string_view popOutNiceOne = "popOutNiceOne";
inline constexpr std::string_view popOutNiceTwo = "popOutNiceTwo";
inline constexpr std::string_view popOutReallyNice = "popOutReallyNice";
inline constexpr std::string_view popOutSimpleSfx = "popOutSimpleSfx";
inline constexpr std::string_view positiveA = "positiveA";
inline constexpr std::string_view rainbowHarp = "rainbowHarp";
inline constexpr std::string_view selectorSfx = "selectorSfx";
inline constexpr std::string_view shakeDve = "shakeDve";
inline constexpr std::string_view shakeEna = "shakeEna";
inline constexpr std::string_view spring = "spring";
// Picking a star by number needs a switch or a table over these three, since C++ cannot form an
// identifier at run time.
inline constexpr std::string_view star1 = "star1";
inline constexpr std::string_view star2 = "star2";
inline constexpr std::string_view star3 = "star3";
inline constexpr std::string_view thunder = "thunder";
inline constexpr std::string_view unlocksfx = "unlocksfx";
inline constexpr std::string_view upgradeSkateSfx = "upgradeSkateSfx";
// The real walk's steps, looped while the player walks.
inline constexpr std::string_view walkSteps = "walkSteps";
// The vehicles' engines, under "CARS/".
inline constexpr std::string_view CARS_oneStart = "CARS/oneStart";
// An identifier cannot hold a slash, so the underscore stands in for it: CARS_oneEnd names
// Audio/CARS/oneEnd.
inline constexpr std::string_view CARS_oneEnd = "CARS/oneEnd";
inline constexpr std::string_view CARS_oneLoop = "CARS/oneLoop";
inline constexpr std::string_view CARS_twoStart = "CARS/twoStart";
inline constexpr std::string_view CARS_twoEnd = "CARS/twoEnd";
inline constexpr std::string_view CARS_twoLoop = "CARS/twoLoop";
inline constexpr std::string_view CARS_threeStart = "CARS/threeStart";
inline constexpr std::string_view CARS_threeEnd = "CARS/threeEnd";
// The nine CARS names are three sets, one to three, each with a Start, an End and a Loop.
inline constexpr std::string_view CARS_threeLoop = "CARS/threeLoop";
} // namespace paw::sfx
