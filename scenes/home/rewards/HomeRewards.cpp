/*
 * Builds the home's reward window and starts the building of the daily checklist. The window is
 * one panel with three bodies, for a single reward, a failure and a row of several rewards, and a
 * close button, a particle burst and an animator serve them all. Its parts are created here and
 * handed to an EventInfoLogic component on the window through that component's fields, so the code
 * that shows a reward works on references set once at build time. The window stays inactive until
 * something activates it.
 */
#include "scenes/home/rewards/HomeRewards.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Vector2 kTileSize{130, 130};
constexpr Vector2 kWindowSize{640, 520};
// The crane reward's XP popup, scaled for a world-space parent, shows smaller between the window's
// top and the screen's.
constexpr float kXpPopupSize = 0.55f;
// The window is 520 high, so its top edge is 260 above its centre; 310 puts the popup 50 above
// that edge.
constexpr Vector2 kXpPopupAt{0, 310};

// In, then shown until "out"; "wait" marks a window the player closes.
void windowAnimator(GameObject& window) {
    // The out transition starts from any state, so a close during the 0.3 second opening also
    // works. Its state deactivates the window after the 0.4 second fade, which means the trigger
    // alone is enough to hide it.
    engine::AnimatorController::Builder b;
    b.state("in",
            engine::AnimationClip("in", 0.3f).scale({{0, {0.7f, 0.7f, 1}}, {1, engine::Vector3::one()}}))
        .state("idle", engine::AnimationClip("idle", 1, true))
        .state("out", engine::AnimationClip("out", 0.4f).alpha({{0, 1}, {1, 0}}))
        .deactivateAtEnd()
        .boolParameter("wait")
        .transition("in", "idle")
        .atEnd()
        .transitionFromAny("out")
        .onTrigger("out");
    window.addComponent<engine::Animator>(b.build());
}

GameObject& rewardTile(World& world, Transform* parent) {
    GameObject& tile = ui::withPanel(world.createUIObject("RewardTemp", parent), Color::white());
    tile.rectTransform()->setSizeDelta(kTileSize);
    // The tile's lower edge is 65 below its centre and the label spans 60 to 100 below, so the
    // quantity hangs under the picture instead of covering it.
    ui::label(world, "quantity", tile.transform(), {kTileSize.x, 40}, {0, -80}, ui::kBrownColor, 26);
    return tile;
}

// buttons.randomEventsS must already be set, because the window is parented to its object.
void rewardWindow(World& world, MainButtonsLogic& buttons, coinAnimateGetCoinsLogic& coins,
                  DogReactsToTalk& talk) {
    // The events' canvas comes with the random events (HomeTouch.cpp).
    GameObject& events = buttons.randomEventsS->gameObject();
    GameObject& window =
        ui::withPicture(ui::box(world, "RewardWindow", events.transform(), kWindowSize), "windowReward");
    // The panel itself takes the pointer, so a press between its controls stops here.
    window.getComponent<engine::Image>()->setRaycastTarget(true);
    auto& logic = window.addComponent<EventInfoLogic>();
    windowAnimator(window);
    Transform& in = window.transform();

    GameObject& single = ui::box(world, "rewardShow", in, {600, 360}, {0, 40});
    logic.mainTextReward =
        &ui::label(world, "mainTextReward", single.transform(), {580, 60}, {0, 140}, ui::kBrownColor, 30);
    logic.reward =
        ui::withPanel(ui::box(world, "reward", single.transform(), {160, 160}, {0, 10}), Color::white())
            .getComponent<engine::Image>();
    logic.quantityRewardText = &ui::label(world, "quantityRewardText", single.transform(), {300, 50},
                                          {0, -110}, ui::kBrownColor, 34);
    logic.rewardShow = &single;

    GameObject& failed = ui::box(world, "failedShow", in, {600, 300}, {0, 40});
    logic.failedText =
        &ui::label(world, "failedText", failed.transform(), {580, 120}, {0, 0}, ui::kBrownColor, 30);
    // The bodies share one spot, so this one and the row start hidden and the single reward is the
    // one left active.
    failed.setActive(false);
    logic.failedShow = &failed;

    GameObject& row = ui::box(world, "RewardMultiple_NOFF", in, {600, 200}, {0, 40});
    GameObject& holder = ui::box(world, "Holder", row.transform(), {600, 160}, {0, 0});
    auto& layout = holder.addComponent<engine::HorizontalLayoutGroup>();
    // Four tiles take 4 * 130 + 3 * 12 = 556 of the 600 available; a fifth would need 698.
    layout.setSpacing(12);
    layout.setChildAlignment(engine::TextAnchor::MiddleCenter);
    row.setActive(false);
    logic.RewardMultiple_NOFF = &row;
    logic.Holder = &holder;
    // This stores the function, not an object: each call makes a fresh tile under the parent it is
    // given.
    logic.RewardTemp = rewardTile;

    GameObject& poof = world.createUIObject("sfxPoof", &in);
    engine::ParticleSystem::Settings burst;
    burst.looping = false;
    burst.duration = 0.5f;
    burst.startLifetime = 0.6f;
    // With no steady rate, the particles come from the burst alone, a single puff per run.
    burst.rateOverTime = 0;
    burst.burstCount = 24;
    poof.addComponent<engine::ParticleSystem>(burst);
    poof.setActive(false);
    logic.sfxPoof = &poof;

    engine::Button& close =
        ui::button(world, "closeRewardWindow", in, {200, 60}, {0, -215}, ui::kGreenColor, homeCaption("OK"));
    engine::Ref<EventInfoLogic> ref = &logic;
    close.onClick().addListener(logic, [ref] {
        if (ref) ref->setAnimTrigyOut();
    });
    logic.coinSetScript = &coins;
    // The holder goes beside the coins object, under the same parent, and the logic receives its
    // name, not a reference. Without a parent, xpParent keeps its initial value.
    if (Transform* coinsCanvas = coins.transform().parent())
        logic.xpParent =
            ui::popupHolder(world, "RewardXpHolder", *coinsCanvas, kXpPopupAt, EventInfoLogic::xpScale, kXpPopupSize)
                .name();
    logic.dogReactsToTalk = &talk;
    window.setActive(false);
}

} // namespace

// The canvas serves the checklist only; the reward window finds its own parent through buttons.
void buildHomeRewards(World& world, Transform& canvas, MainButtonsLogic& buttons, statsLogic& stats,
                      coinAnimateGetCoinsLogic& coins, DogReactsToTalk& talk) {
    buildHomeChecklist(world, canvas, buttons, stats);
    rewardWindow(world, buttons, coins, talk);
}

} // namespace paw::scenes::home
