#include "scenes/home/social/HomeSocialPages.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/social/HomeSocialWindows.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/pages/LetsgetSocialLogic.hpp"
#include "game/cloud/pages/clickLogicHideInsty.hpp"
#include "game/cloud/pages/instagramLinkPet.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"

namespace paw::scenes::home {

namespace {
using engine::AnimationClip;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// In the left column's free row, between Activities and Camera, two by two: the toggle at the top
// left, the pages in the other three places, clear of the to-do list's day panel beside the column.
constexpr Vector2 kCell{48, 48};
constexpr Vector2 kPageSize{42, 42};
constexpr Vector3 kInRow{-560, 71, 0};
// The daily picture's puzzle button takes that row while there is a picture to play: the pages
// stand beside it then, right of the column and below the pet's talk bubble.
constexpr Vector3 kBesidePuzzle{kInRow.x + 116, kInRow.y - 21, 0};
constexpr Vector2 kGroupSize{kCell.x * 2, kCell.y * 2};
constexpr Vector2 kToggleSize = kPageSize;
constexpr Vector2 kToggleAt{-kCell.x / 2, kCell.y / 2};
constexpr Vector3 kGroupIn{0, 0, 0};
// Slid left past the edge of the widest screen, out of sight and reach.
constexpr Vector3 kGroupOut{kGroupIn.x - 900, kGroupIn.y, 0};
constexpr float kSlide = 0.35f;
constexpr Vector2 kWindowSize{700, 440};
constexpr Vector2 kMoreInfoSize{520, 70};

std::shared_ptr<const engine::AnimatorController> slideStates() {
    engine::AnimatorController::Builder b;
    b.state("idle", AnimationClip("idle", 1, true).position({{0, kGroupIn}, {1, kGroupIn}}))
        .state("out", AnimationClip("out", kSlide).position({{0, kGroupIn}, {1, kGroupOut}}))
        .state("in", AnimationClip("in", kSlide).position({{0, kGroupOut}, {1, kGroupIn}}))
        .transitionFromAny("out")
        .onTrigger("out")
        .transitionFromAny("in")
        .onTrigger("in")
        .transition("in", "idle")
        .atEnd();
    return b.build();
}

GameObject& freeItemsWindow(World& world, Transform& canvas) {
    GameObject& shown = window(world, "LetsGetSocial_NOFF", canvas, kWindowSize, "windowHub");
    Transform& in = shown.transform();
    auto& logic = shown.addComponent<LetsgetSocialLogic>();
    logic.TitleText = &ui::shrinkToFit(ui::label(world, "TitleText", in, {480, 60}, {-20, 160}, ui::kInkColor, 36), 18);
    logic.contentText =
        &ui::shrinkToFit(ui::label(world, "contentText", in, {600, 170}, {0, 35}, ui::kInkColor, 26), 12);
    engine::Button& more =
        ui::button(world, "moreInfoBtn", in, kMoreInfoSize, {0, -150}, ui::kGreenColor, "", 22);
    logic.buttonMoreInfoText = &ui::shrinkToFit(*more.transform().find("Label")->gameObject().getComponent<engine::Text>(), 12);
    more.onClick().addListener(logic, [] { device::openLink(webLinks::makerSite); });
    closeButton(world, shown, kWindowSize);
    return shown;
}

// A page in the group's cell `at` (-1 or 1 across and up), the toggle standing in the top left one.
engine::Image& page(World& world, const char* name, Transform& group, Vector2 at, const char* sprite) {
    engine::Button& button =
        ui::iconButton(world, name, group, kPageSize, {at.x * kCell.x / 2, at.y * kCell.y / 2}, sprite);
    return *button.gameObject().getComponent<engine::Image>();
}

// Keeps the pages out of the puzzle button's way: beside it while it shows, in its row when not.
struct PagesBesidePuzzle : engine::Component {
    Ref<GameObject> pages;
    void onEnable() override { place(kBesidePuzzle); }
    void onDisable() override { place(kInRow); }
    void place(Vector3 at) {
        if (pages) pages->transform().setLocalPosition(at);
    }
};
} // namespace

void buildHomeSocialPages(World& world, Transform& canvas, GameObject& puzzleButton) {
    Transform* buttons = canvas.find("canvasDisable2");
    GameObject& pages = ui::box(world, "instyPages", buttons ? *buttons : canvas, kGroupSize, {kInRow.x, kInRow.y});
    puzzleButton.addComponent<PagesBesidePuzzle>().pages = &pages;
    Transform& holder = pages.transform();
    GameObject& group = ui::box(world, "instyGroup", holder, kGroupSize, {kGroupIn.x, kGroupIn.y});
    auto& slide = group.addComponent<engine::Animator>(slideStates());
    // Hidden and shown again (kid mode, the photo) the pages stay where the toggle left them, as
    // their touches and the toggle's picture do.
    slide.setKeepStateOnDisable(true);

    engine::Button& toggleButton = ui::iconButton(world, "closeBtnInsty", holder, kToggleSize, kToggleAt,
                                                  clickLogicHideInsty::inSprite);
    auto& toggle = toggleButton.gameObject().addComponent<clickLogicHideInsty>();
    toggle.closeBtn = toggleButton.gameObject().getComponent<engine::Image>();
    toggle.animatorIs = &slide;
    Ref<clickLogicHideInsty> ref = &toggle;
    toggleButton.onClick().addListener(toggle, [ref] { ref->callOnClick(); });

    Transform& in = group.transform();
    toggle.instagramNOFF = &page(world, "instagramNOFF", in, {1, 1}, "socialPetPage");
    auto& link = toggle.instagramNOFF->gameObject().addComponent<instagramLinkPet>();
    toggle.instagramNOFF->gameObject().getComponent<engine::Button>()->onClick().addListener(
        link, [&link] { link.openLinkOnCLick(); });

    GameObject& freeItems = freeItemsWindow(world, canvas);
    toggle.catoA = &page(world, "catoA", in, {-1, -1}, "socialFreeItems");
    Ref<GameObject> shown = &freeItems;
    toggle.catoA->gameObject().getComponent<engine::Button>()->onClick().addListener(freeItems, [shown] {
        if (shown) shown->setActive(true);
    });
    toggle.catoB = &page(world, "catoB", in, {1, -1}, "socialMakersPage");
    toggle.catoB->gameObject().getComponent<engine::Button>()->onClick().addListener(
        *toggle.catoB, [] { device::openLink(webLinks::socialPage); });
}

} // namespace paw::scenes::home
