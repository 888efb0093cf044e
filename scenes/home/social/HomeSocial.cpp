#include "scenes/home/social/HomeSocial.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/social/HomeSocialGifts.hpp"
#include "scenes/home/social/HomeSocialWalks.hpp"
#include "scenes/home/social/HomeSocialWindows.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/guide/help/setZaruDone.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::World;

// Zaru stands beside the hub's rectangle, so it stays narrow enough for Zaru to fit left of it.
constexpr engine::Vector2 kHubSize{300, 200};
constexpr engine::Vector2 kHubAt{0, 40};
constexpr engine::Vector2 kPanelSize{620, 360};
// Over the rooms, under the sign-in window the friend windows open.

// The overlay stays clear; its first child, the panel of what an invited friend has to do,
// shows when the tutorial gets there.
GameObject& tutorialOverlay(World& world, Transform* parent) {
    GameObject& root = ui::fill(world, "tutorialGeneralFab", *parent);
    auto& overlay = root.addComponent<tutorialGeneralFab>();
    GameObject& panel =
        ui::withPanel(ui::box(world, "WindowC", root.transform(), kPanelSize), ui::kPaperColor);
    overlay.WindowC = &panel;
    engine::Ref<tutorialGeneralFab> ref = &overlay;
    ui::iconButton(world, "CloseBtn", panel.transform(), {70, 70}, {265, 140}, "btnX")
        .onClick()
        .addListener(overlay, [ref] { ref->onCloseClick(); });
    ui::label(world, "title", panel.transform(), {560, 50}, {0, 130}, ui::kInkColor, 32);
    ui::label(world, "body", panel.transform(), {560, 250}, {0, -35}, ui::kInkColor, 24);
    panel.setActive(false);
    return root;
}
} // namespace

void buildHomeSocial(World& world, MainButtonsLogic& hub) {
    GameObject* outdoors = hub.switchHousesLogicS ? hub.switchHousesLogicS->Canvas_Outdoors.get() : nullptr;
    if (!outdoors) return;
    GameObject& object =
        ui::box(world, std::string(SocialAspectLogic::objectName), outdoors->transform(), kHubSize, kHubAt);
    auto& social = object.addComponent<SocialAspectLogic>();
    social.tutorialGeneralFab = tutorialOverlay;
    social.mainButtonsLogic = &hub;
    hub.socialAspectLogicS = &social;
    friendsMeter(world, outdoors->transform(), social);
    previewTemplates(social);
    GameObject& canvas = ui::canvas(world, "CanvasSocial", kSocialOrder);
    friendWindows(world, canvas.transform(), social);
    requestWindows(world, canvas.transform(), social);
    giftWindows(world, canvas.transform(), social);
    prankWindows(world, canvas.transform(), social);
    giftDrops(world, outdoors->transform(), social);
    walkWindows(world, canvas.transform(), outdoors->transform(), social);
    // Last: the wait and the answer of a send stand over the window that sent it.
    noticeWindows(world, canvas.transform(), social);
}

} // namespace paw::scenes::home
