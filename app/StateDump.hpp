#pragma once

#include <nlohmann/json.hpp>

namespace paw::engine {
class World;
}
namespace paw::platform {
class Device;
struct LeaderboardScreen;
class HeadlessAdScreen;
class SdlShareScreen;
} // namespace paw::platform

namespace paw::app {

// The active scene and every object, for scripts and tools:
// {"scene": name, "screen": [w, h], "objects": [{"name", "active", "text"?, "interactable"?,
// "children": [...]}]}. "active" is the object's own flag; "text" and "interactable" appear on
// objects with a Text or a Selectable. An object shown on the screen (active in the hierarchy, on a
// canvas or a sprite) also has "rect" ([x, y, w, h] in screen pixels from the top-left corner, as
// a screenshot shows it), "order" (its place in the draw order, later on top), "drawn" (an image,
// text, video or sprite with alpha above zero), "takesTouches" (it stops a press at it) and
// "color" ("#rrggbbaa" of its image or sprite); a text adds "textColor", "textNeeds" ([w, h] in
// pixels its words take at the size drawn), "align" (0 to 8: upper, middle, lower rows of left, centre,
// right) and "outline" when it has one. The runner adds "cloud": the
// cloud check's answer ("available", "unavailable" or "waiting").
nlohmann::ordered_json dumpState(engine::World& world);
// What the device heard: "spoken" (each line of the recording speech double, with its voice, rate,
// pitch and volume), "soundsPlayed" (the clips the mixer started, in order), "mixer" (the master
// level and the voice effects' parameters that were set, by name), "shared" (the names of the
// files shared, in order), "sharedTexts" (each text shared, with its "title" and "text") and "ads":
// "shown" (each ad the scripted screen showed, in order, with its network, caption and whether it
// was rewarded) and "outputVolume" (each change of the game's sound output, [mixer seconds, volume]:
// 0 while a full-screen ad mutes it, 1 when it ends) and, with a cloud, "leaderboard"
// (leaderboardRecord).
// The cloud hub's status fields (never an id).
nlohmann::ordered_json cloudHubState();
// What the game service's leaderboard screen shows: "showing" (how many were asked for), "board",
// "state" ("none", "reading", "shown" or "failed") and "scores", best first (names stay in the window).
nlohmann::ordered_json leaderboardRecord(const platform::LeaderboardScreen& screen);

// The desktop's share sheet as the window draws it over the game: "shareWindow" ("title" and "text"
// as offered, "lines" as drawn, the Copy button's "copyLabel"), or null when none is up; while it is
// up, its panel, texts and buttons are one more root of "objects", drawn after everything else, so
// the layout check sees it as the player does.
void addShareWindow(nlohmann::ordered_json& state, platform::SdlShareScreen& screen);

void addDeviceRecords(nlohmann::ordered_json& state, const platform::Device& device,
                      const platform::HeadlessAdScreen& ads);

} // namespace paw::app
