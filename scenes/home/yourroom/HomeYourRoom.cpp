/*
 * Dresses an existing room object with paintable walls, linings and a carpet, and gives it a
 * colour panel with a hue wheel, item arrows and a closing button. The room is kept switched off
 * while its parts, its links to the hub, the shelf and the other helpers, and its toys are put in
 * place, then returns to its earlier state. The surfaces belong to the room's object, whereas the
 * panel hangs from the canvas and is shown and hidden separately.
 */
#include "scenes/home/yourroom/HomeYourRoom.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/yourroom/HomeRoomToys.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/ColorWheelControl.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/shelf/itemOnClickLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::Vector2;
using engine::World;
using Room = YourRoomLogic;

// Three panels side by side span the 1280 canvas units: centred at -426.67, 0 and 426.67, they
// reach from -640 to 640.
constexpr float kWallWidth = 1280.0f / 3;
constexpr Vector2 kWallSize{kWallWidth, 440};
constexpr Vector2 kLiningSize{kWallWidth, 24};
constexpr Vector2 kCarpetSize{1280, 180};
// The heights make wall and lining meet without a gap: the wall's lower edge is 130 - 220 = -90,
// and the lining's upper edge is -102 + 12 = -90.
constexpr float kWallY = 130, kLiningY = -102, kCarpetY = -270;
constexpr float kWheelSize = 300;
constexpr int kHueSegments = 24;
constexpr float kBumpSeconds = 0.3f;
constexpr Color kSelectorColor{0.1f, 0.1f, 0.1f, 1};

// The bump swells the picture by 4 percent and comes back to its exact starting scale, so the
// return to idle shows no jump.
std::shared_ptr<const engine::AnimatorController> bumpStates() {
    const engine::Vector3 one{1, 1, 1}, big{1.04f, 1.04f, 1};
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true)
        .state("bump", engine::AnimationClip("bump", kBumpSeconds).scale({{0, one}, {0.5f, big}, {1, one}}))
        .defaultState("idle")
        .transitionFromAny("bump")
        .onTrigger("bump")
        .transition("bump", "idle")
        .atEnd();
    return b.build();
}

constexpr std::string_view kLining = "YourRoom/lining";

// A paintable picture whose colour and pattern sprite change, with its "bump"; drawn near white so
// the colour reads.
Image& surface(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
               std::string_view sprite) {
    GameObject& s = ui::withPicture(ui::withPanel(ui::box(world, name, parent, size, at), Color::white()),
                                    std::string(sprite));
    // The animator sits on the same object as the image, so the bump scales this one surface and
    // leaves its neighbours alone.
    s.addComponent<engine::Animator>(bumpStates());
    return *s.getComponent<Image>();
}

GameObject& button(World& world, std::string name, std::string caption, Transform& parent, Vector2 size,
                   Vector2 at, Room& room, std::function<void()> press) {
    GameObject& b = ui::pressable(world, std::move(name), parent, size, at, ui::kBlueColor);
    ui::withText(ui::fill(world, "caption", b.transform()), std::move(caption), 20);
    b.addComponent<engine::Button>().onClick().addListener(room, std::move(press));
    return b;
}

// The ring of hues around the square that the wheel shades, and its two selectors.
ColorWheelControl& wheel(World& world, GameObject& panel, Room& room) {
    // Almost transparent, yet present as a raycast target, so presses anywhere in the 300 by 300
    // area reach the wheel, including the gaps between the hue patches.
    GameObject& w = ui::withPanel(
        ui::box(world, "ColorWheel", panel.transform(), {kWheelSize, kWheelSize}, {0, 20}), {1, 1, 1, 0.01f});
    w.getComponent<Image>()->setRaycastTarget(true);
    const float radius = kWheelSize * 0.5f * ColorWheelControl::ringRadius;
    for (int k = 0; k < kHueSegments; ++k) {
        // Sine gives x and cosine gives y, so the angle starts at the top and runs clockwise in
        // steps of 15 degrees: patch 0 is at the top and patch 6, at 90 degrees, on the right. The
        // control's own ringRadius and hueOf place and colour the patches, which keeps the drawn
        // ring in step with the control.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kHueSegments;
        ui::withPanel(ui::box(world, "hue" + std::to_string(k), w.transform(), {30, 30},
                              {std::sin(angle) * radius, std::cos(angle) * radius}),
                      ColorWheelControl::hueOf(angle));
    }
    GameObject& square = ui::withPanel(
        ui::box(world, "square", w.transform(), {kWheelSize * 0.5f, kWheelSize * 0.5f}), Color::white());
    ui::label(world, "shade", square.transform(), {kWheelSize * 0.5f, 30}, {0, 0}, ui::kInkColor, 14)
        .setText(homeCaption("left white, down dark"));
    for (const char* name : {"Selector_Out", "Selector_In"})
        ui::withPanel(ui::box(world, name, w.transform(), {15, 15}), kSelectorColor);
    auto& control = w.addComponent<ColorWheelControl>();
    control.selectCurrentSceneGet = ColorWheelControl::mainActivity;
    // The control is given the square's image as the surface to shade; the hue patches keep the
    // colours they were built with.
    control.mat = square.getComponent<Image>();
    control.yourRoomLogicS = &room;
    return control;
}

} // namespace

void buildHomeYourRoom(World& world, Transform& canvas, MainButtonsLogic& hub, SelectItemsLogic& shelf,
                       coinAnimateGetCoinsLogic& coins, DogReactsToTalk& talk) {
    SwitchHousesLogic* rooms = hub.switchHousesLogicS.get();
    GameObject* sprites = rooms ? rooms->YourRoomSprites.get() : nullptr;
    // Without the house switcher or its room object nothing is built: the hub and the shelf get no
    // room link from here, and the toys are not made.
    if (!sprites) return;
    // Built switched off, so its first showing dresses the room.
    const bool shown = sprites->activeSelf();
    sprites->setActive(false);
    Room& room = sprites->addComponent<Room>();
    Transform& at = sprites->transform();
    room.Wallpaper1 = &surface(world, "Wallpaper1", at, kWallSize, {-kWallWidth, kWallY}, Room::plainWall);
    room.Wallpaper2 = &surface(world, "Wallpaper2", at, kWallSize, {0, kWallY}, Room::plainWall);
    room.Wallpaper3 = &surface(world, "Wallpaper3", at, kWallSize, {kWallWidth, kWallY}, Room::plainWall);
    room.lining1 = &surface(world, "lining1", at, kLiningSize, {-kWallWidth, kLiningY}, kLining);
    room.lining2 = &surface(world, "lining2", at, kLiningSize, {0, kLiningY}, kLining);
    room.lining3 = &surface(world, "lining3", at, kLiningSize, {kWallWidth, kLiningY}, kLining);
    room.carpet = &surface(world, "carpet", at, kCarpetSize, {0, kCarpetY}, Room::plainCarpet);

    // The panel's parent is the canvas, so switching the room off does not close it.
    GameObject& panel = ui::pressable(world, "colorPick_NOFF", canvas, {440, 460}, {380, 0}, ui::kPaperColor);
    wheel(world, panel, room);
    button(world, "LeftSelectorItem", "<", panel.transform(), {70, 60}, {-170, -190}, room,
           [&room] { room.LeftClickSelectorItem(); });
    button(world, "RightSelectorItem", ">", panel.transform(), {70, 60}, {170, -190}, room,
           [&room] { room.RightClickSelectorItem(); });
    GameObject* panelPtr = &panel;
    button(world, "closeColorPick", homeCaption("Done"), panel.transform(), {160, 60}, {0, -190}, room,
           [&room, panelPtr] {
               // The colours are saved before the panel is hidden, so the save still finds the
               // panel and its wheel active.
               room.onCloseSaveCollors();
               panelPtr->setActive(false);
           });
    panel.setActive(false);
    room.colorPick_NOFF = &panel;

    room.switchHouseLogicS = rooms;
    room.coinsAnimateSetText = &coins;
    room.dogReactsToTalk = &talk;
    room.dogVideoLogic = hub.dogPlayLogicS;
    // The room has two fields for the same shelf; both must be set to the same object.
    room.selectItemsLogic = &shelf;
    room.selectItemsLogicS = &shelf;
    room.mainBtnsLogicS = &hub;
    hub.yourRoomLogicS = &room;
    shelf.yourRoomLogicS = &room;
    if (shelf.itemOnClickLogicS) shelf.itemOnClickLogicS->yourRoomLogicS = &room;
    // Comes after the links and before the room is shown again, so the room already has its toys'
    // root and its ball chooser when it is first activated.
    buildHomeRoomToys(world, room, hub);
    sprites->setActive(shown);
}

} // namespace paw::scenes::home
