/*
 * Builds the lobby screen where the player picks, upgrades and starts a vehicle. Three scripts
 * work on the same set of vehicle pictures: the carousel chooses the one shown, the upgrade logic
 * fills the panel around it, and the reset script knows both. The transition script gets the
 * screen, its fade, the play button's fade and the reset script. Buttons do no work of their own
 * and pass their clicks to these scripts. The screen is left switched off once it is wired.
 */
#include "scenes/vehicle/lobby/WalkGameLobby.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/vehicle/lobby/ChangeVehicleScript.hpp"
#include "game/vehicle/lobby/VehicleUpgradeLogic.hpp"
#include "game/vehicle/lobby/resetVehiclePositionLobby.hpp"
#include "game/vehicle/lobby/startWalkGameLevel.hpp"
#include "game/vehicle/lobby/transitionVehicleLevel.hpp"
#include "game/vehicle/setDogWalkOnStart.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include <array>
#include <functional>
#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Taken from the upgrade logic, so the loop that fills the vehicle arrays below follows that
// class's count.
constexpr int kVehicles = VehicleUpgradeLogic::kVehicles;
constexpr Vector2 kVehicleSize{384, 192}, kVehicleAt{0, 40};
constexpr Vector2 kRiderSize{110, 110}, kRiderAt{0, 70};
// Each stage of a vehicle wears its own tint, the first in the vehicle's own colours.
constexpr std::array<Color, 4> kStageTints{
    {{1, 1, 1, 1}, {0.8f, 0.95f, 1, 1}, {1, 0.9f, 0.6f, 1}, {1, 0.75f, 0.75f, 1}}};
constexpr Vector2 kArrowSize{110, 110};
// The arrows stand evenly to both sides: their inner edges are at 320 - 55 = 265 and the vehicle's
// picture ends at 192, which leaves 73 between them.
constexpr float kArrowX = 320;
constexpr Vector2 kNameSize{560, 80}, kNameAt{0, 230};
constexpr Vector2 kLockedSize{300, 60}, kLockedAt{0, -120};
constexpr Vector2 kCoinsSize{220, 64}, kCoinsAt{500, 300};
constexpr Vector2 kUpgradeSize{260, 110}, kUpgradeAt{-40, -250};
constexpr Vector2 kLevelTextSize{200, 50}, kLevelTextAt{-300, -250};
constexpr Vector2 kPlaySize{220, 100}, kPlayAt{300, -250};
constexpr Vector2 kBackSize{200, 90}, kBackAt{-520, -290};
constexpr Vector2 kHintSize{60, 60}, kHintAt{80, -190};
constexpr Vector2 kWindowSize{620, 260};
constexpr Vector2 kCloseSize{200, 64}, kCloseAt{0, -70};
constexpr float kFade = 0.3f;

// Ties a click to the script that handles it, with that script passed as the listener's owner.
void pressed(engine::Button& button, engine::Component& owner, std::function<void()> press) {
    button.onClick().addListener(owner, std::move(press));
}

// A lobby vehicle with its four stage pictures, each carrying the pet.
GameObject& lobbyVehicle(World& world, Transform& screen, int vehicle) {
    GameObject& body = world.createUIObject("LobbyVehicle" + std::to_string(vehicle), &screen);
    body.transform().setLocalPosition({kVehicleAt.x, kVehicleAt.y, 0});
    // The number of tints decides the number of stages. The index counts from 0 and the names from
    // 1, so tint 0 goes to "stage1".
    for (size_t s = 0; s < kStageTints.size(); ++s) {
        GameObject& stage = ui::box(world, "stage" + std::to_string(s + 1), body.transform(), kVehicleSize);
        ui::withPicture(stage, "Vehicles/vehicle" + std::to_string(vehicle));
        stage.getComponent<engine::Image>()->setColor(kStageTints[s]);
        GameObject& rider = ui::box(world, "rider", stage.transform(), kRiderSize, kRiderAt);
        auto& seat = rider.addComponent<setDogWalkOnStart>();
        // The level's riders use the same script without this flag, which marks the rider as a
        // lobby picture.
        seat.isLobby = true;
        // The two pets have the same object names as the level's riders, and both start switched
        // off.
        seat.dog1 = &ui::withPicture(ui::box(world, "zeviWalkSeqA_NOFF", rider.transform(), kRiderSize),
                                     "Vehicles/riderCollie");
        seat.dog2 = &ui::withPicture(ui::box(world, "bramzoWalkSeq_NOFF", rider.transform(), kRiderSize),
                                     "Vehicles/riderShiba");
        seat.dog1->setActive(false);
        seat.dog2->setActive(false);
        // Stages and vehicles are switched off separately, so a picture shows when its vehicle and
        // one of its stages are both on.
        stage.setActive(false);
    }
    body.setActive(false);
    return body;
}

// The not-enough-coins window, closed by its button.
GameObject& coinBuyWindow(World& world, Transform& canvas) {
    GameObject& w = ui::framed(world, "coinBuy_NOFF", canvas, kWindowSize, {}, "windowNotice");
    ui::label(world, "title", w.transform(), {560, 70}, {0, 40}, ui::kInkColor, 32)
        .setText(homeCaption("Not enough coins"));
    engine::Button& close = ui::pictogramButton(world, "closeBtn", w.transform(), kCloseSize, kCloseAt,
                                                ui::kBlueColor, homeCaption("Close"), "btnCloseWide");
    // The window is captured by reference and the button is its child, so the window is there
    // whenever the button can be pressed.
    pressed(close, close, [&w] { w.setActive(false); });
    w.setActive(false);
    return w;
}
} // namespace

void buildLobbyVehicleScreen(World& world, Transform& canvas, transitionVehicleLevel& transition,
                             SceneTransitions& transitions) {
    GameObject& screen = ui::fill(world, "VehicleSelect", canvas);
    Transform& s = screen.transform();
    transition.vehicleUI = &screen;
    // The fade answers to "in" and "back", while the play button's fade further down uses "in" and
    // "out"; the names are not interchangeable.
    transition.vehicleUIAnim = &ui::withFade(screen, kFade, true, {"in", "back"});

    // The carousel and the reset script both point to this one, but it gets no pointer to the
    // carousel, so the arrow buttons have to call both.
    auto& upgrade = screen.addComponent<VehicleUpgradeLogic>();
    auto& carousel = world.createUIObject("VehicleCarousel", &s).addComponent<ChangeVehicleScript>();
    auto& reset = screen.addComponent<resetVehiclePositionLobby>();
    transition.resetLobby = &reset;
    reset.changeVehicle = &carousel;
    reset.upgrade = &upgrade;
    carousel.upgrade = &upgrade;
    for (int v = 1; v <= kVehicles; ++v) {
        GameObject& body = lobbyVehicle(world, s, v);
        const auto at = static_cast<size_t>(v - 1);
        // The three scripts get the same object at the same index, LobbyVehicle1 at 0, so an index
        // means the same vehicle in each of them.
        upgrade.lobbyVehicles[at] = reset.lobbyVehicles[at] = carousel.lobbyVehicles[at] = &body;
    }

    engine::Button& left =
        ui::iconButton(world, "btnLeft", s, kArrowSize, {-kArrowX, kVehicleAt.y}, "roomLeft");
    engine::Button& right =
        ui::iconButton(world, "btnRight", s, kArrowSize, {kArrowX, kVehicleAt.y}, "roomRight");
    carousel.btnLeft = &left.gameObject();
    carousel.btnRight = &right.gameObject();
    // The panel follows the vehicle shown.
    pressed(left, carousel, [&carousel, &upgrade] {
        // The carousel moves first and the panel is refreshed after; the other way round the panel
        // would be filled before the vehicle changed.
        carousel.leftClick();
        upgrade.VehicleSetLevelAndStuff();
    });
    pressed(right, carousel, [&carousel, &upgrade] {
        carousel.rightClick();
        upgrade.VehicleSetLevelAndStuff();
    });
    carousel.nameText =
        &ui::outlined(ui::label(world, "vehicleName", s, kNameSize, kNameAt, Color::white(), 34));
    GameObject& locked = ui::withText(ui::box(world, "LockedText", s, kLockedSize, kLockedAt), "");
    locked.setActive(false);
    // One text serves two scripts, so a change to how either shows it affects the other.
    carousel.lockedVehicleText = upgrade.LockedText = &locked;

    GameObject& coins =
        ui::withPicture(ui::box(world, "coinsHave", s, kCoinsSize, kCoinsAt), "Vehicles/coinsBox");
    upgrade.moneyHaveTextA =
        &ui::label(world, "moneyHaveTextA", coins.transform(), kCoinsSize, {}, Color::white(), 30);
    upgrade.vehicleLevelText = &ui::outlined(
        ui::label(world, "vehicleLevelText", s, kLevelTextSize, kLevelTextAt, Color::white(), 30));
    // The button is made in two steps: the pressable area and picture here, and the Button
    // component that takes the click further down.
    GameObject& upgradeButton =
        ui::pressable(world, "UpgradeButton", s, kUpgradeSize, kUpgradeAt, ui::kBlueColor);
    ui::withPicture(upgradeButton, "btnUpgrade");
    // The two lines of text fit the button's height of 110 without touching: this one spans y -5
    // to 45, the cost below it -48 to -8.
    upgrade.textBtnUpgradeBuy = &ui::label(world, "textBtnUpgradeBuy", upgradeButton.transform(),
                                           {kUpgradeSize.x, 50}, {0, 20}, Color::white(), 30);
    upgrade.textUpgradeCost = &ui::label(world, "textUpgradeCost", upgradeButton.transform(),
                                         {kUpgradeSize.x, 40}, {0, -28}, Color::white(), 26);
    pressed(upgradeButton.addComponent<engine::Button>(), upgrade, [&upgrade] { upgrade.upgradeOnClick(); });
    // The hint and the top-level star below share one size and place, so they would cover each
    // other if both were on.
    GameObject& hint = ui::withPicture(ui::box(world, "youCanUpgrade", s, kHintSize, kHintAt), "upgradeHint");
    hint.setActive(false);
    upgrade.youCanUpgrade = &hint;
    // Same size and place as the vehicle, so the effect covers the picture being upgraded.
    GameObject& fx = ui::withPicture(ui::box(world, "upgradeFx", s, kVehicleSize, kVehicleAt), "upgradeFx");
    fx.setActive(false);
    upgrade.upgradeFx = &fx;
    GameObject& max = ui::withPicture(ui::box(world, "maxLevelVehicle", s, kHintSize, kHintAt), "star");
    max.setActive(false);
    upgrade.maxLevelVehicle = &max;

    engine::Button& play = ui::pictogramButton(world, "PlayButton", s, kPlaySize, kPlayAt, ui::kGreenColor,
                                               homeCaption("Play"), "btnPlay", 30);
    // The start script needs the scene transitions before the first press, so they are set before
    // the click is wired.
    auto& start = play.gameObject().addComponent<startWalkGameLevel>();
    start.sceneTransitions = &transitions;
    pressed(play, start, [&start] { start.onClickChangeScene(); });
    // The carousel and the upgrade logic both hold the play button, so either can change its
    // state.
    carousel.PlayButton = upgrade.PlayButton = &play.gameObject();
    transition.playButtonAnim = &ui::withFade(play.gameObject(), kFade, false, {"in", "out"});

    engine::Button& back = ui::pictogramButton(world, "backButton", s, kBackSize, kBackAt, ui::kBlueColor,
                                               homeCaption("Back"), "btnBack", 28);
    pressed(back, transition, [&transition] { transition.goToSelectLevelBack(); });
    // The reset script gets the back button's object as well, although the click itself goes to
    // the transition.
    reset.backButton = &back.gameObject();

    // Hangs on the canvas beside the screen, not inside it, so fading or hiding the screen leaves
    // the window as it is.
    upgrade.coinBuy = &coinBuyWindow(world, canvas);
    // Comes last, when the scripts have their pointers; the transition holds the screen as
    // vehicleUI and can switch it on.
    screen.setActive(false);
}

} // namespace paw::scenes::vehicle
