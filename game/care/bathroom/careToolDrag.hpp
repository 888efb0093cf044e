#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Camera;
class SpriteRenderer;
class Transform;
class World;
} // namespace paw::engine

namespace paw {

class btnInstructionPet;

// What differs between the bathroom's hand tools: the tag that grabs them, where they sit under the
// finger, the play area they may be dropped in, and the hint that helps with them.
struct careTool {
    enum class Rest { firstHubStart, firstGrab, firstEnable };

    std::string_view tag;
    engine::Vector2 offsetOfSize; // (OffsetX, OffsetY) as parts of the sprite's width and height
    bool worldPlaced;             // world position, else local position
    float z;
    float upperX, upperY;
    Rest rest;
    int hintKind;             // the care hint's kind; 0: the pointing hand helps instead
    std::string_view gateKey; // the save-file flag that ends the help; empty: help up to level 1
};

namespace careTools {
inline constexpr careTool magnifier{
    "Magnify", {0.5f, -1.0f / 6}, false, -19, -2, 12.5f, careTool::Rest::firstHubStart,
    4,         "tickGameDoneOnce"};
inline constexpr careTool tweezers{
    "TickTool", {0.5f, -0.5f}, false, -19, -2, 12.5f, careTool::Rest::firstGrab, 0, "tickGameDoneOnce"};
inline constexpr careTool spray{"Spray", {0.25f, -1.0f / 3},          false, 0, -4.5f,
                                12.5f,   careTool::Rest::firstEnable, 3,     ""};
inline constexpr careTool showerHead{
    "ShowerHead", {0.5f, -0.5f}, false, 0, -4.5f, 12.5f, careTool::Rest::firstGrab, 0, "showerGameDoneOnce"};
inline constexpr careTool sponge{
    "Sponge", {0, 0}, true, 0, -4.8f, 12.5f, careTool::Rest::firstGrab, 6, "showerGameDoneOnce"};
// The loo mop of the home: its bounds are those of the loo game's own play area.
inline constexpr careTool mop{"Sponge", {0, 0},          true, 0, -4.8f, 12.5f, careTool::Rest::firstGrab,
                              8,        "looMopDoneOnce"};
inline constexpr careTool toothBrush{"Tbrush", {0, 0}, true, 0, -4, 11, careTool::Rest::firstGrab, 5, ""};
} // namespace careTools

// The drag every care tool shares: a grab on a fresh press whose ray first meets the tool's tag,
// the follow after the frame's updates, and the bounds check of the release. The tool keeps its own
// grab, follow and release steps around these.
class careToolDrag {
public:
    static constexpr float lowerX = -21, lowerY = 1;
    // Below this width / height the screen is a tablet's.
    static constexpr float tabletRatio = 1.4f;

    explicit careToolDrag(const careTool& tool) : tool(tool) {}

    const careTool& tool;
    engine::Ref<engine::Camera> cam; // the play area's camera, set in the scene

    bool isBeingHeld = false;
    float OffsetX = 0, OffsetY = 0;
    engine::Vector3 mousePos;
    float startPosX = 0, startPosY = 0;
    bool savePosOnce2 = false;
    engine::Vector3 restPosition;

    // The offsets of the table from the sprite's bounds.
    void measure(const engine::SpriteRenderer* sprite);
    // A press of this frame, whatever it hits: the grab's start values are taken.
    bool pressedNow(engine::World& world);
    // True when this frame's press is a grab: its ray meets a collider with the tool's tag first.
    bool grabbed(engine::World& world, const engine::Transform& at);
    bool releasedNow(engine::World& world) const;
    // Where the finger is in the play area, at depth 0.
    engine::Vector3 finger(engine::World& world) const;
    // mousePos from the finger, and the tool placed under it.
    void follow(engine::World& world, engine::Transform& at);
    void recordRest(const engine::Transform& at);
    // Back to the rest position when outside the play area on either axis.
    void checkBounds(engine::Transform& at) const;
    static bool outside(const careTool& tool, engine::Vector3 position);
    static bool isTablet();

    bool hintAllowed() const;
    void showHint(btnInstructionPet* hint) const;
    static void hideHint(btnInstructionPet* hint);
};

} // namespace paw
