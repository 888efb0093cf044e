#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw::timedReward {

// The claim interval of the streak, and a sale's day.
inline constexpr std::int64_t daySeconds = 86'400;
inline constexpr std::int64_t dayMilliseconds = daySeconds * 1000;
// A missing 64-bit key reads as this: never claimed, no sale started.
inline constexpr std::int64_t neverSaved = 12;

// The last server time known (0 before any answer); asks for a fresh one when none has arrived.
std::int64_t getUnixTime();
// The device's UTC clock in whole seconds, against which the count-downs run.
std::int64_t deviceUtcSeconds();
// "Catching time :o" and its kin: a fail sound and a text floating at the screen's centre.
void failNotice(std::string text);
// A floating text at a world point with the given face and outline colours.
void floatText(std::string text, float x, float y, int face, int outline);
// The pointing hand at a claim or buy button.
void pointAt(engine::GameObject* target);
void hideHand();
// The ready blue or the not-ready red of a claim button, and whether it answers a press.
void setButtonLook(engine::GameObject* button, bool ready, bool interactable);
void fire(engine::Animator* animator, std::string_view trigger);
void reset(engine::Animator* animator, std::string_view trigger);
// "07" for 7: the count-downs pad to two digits.
std::string twoDigits(std::int64_t value);

} // namespace paw::timedReward
