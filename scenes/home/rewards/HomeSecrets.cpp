#include "scenes/home/rewards/HomeSecrets.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/SecretsLogic.hpp"
#include "game/rewards/secrets/SecretsToUnlock.hpp"
#include "game/rewards/secrets/nodeClickySet.hpp"
#include "game/rewards/secrets/nodeSecretLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr int kSecrets = 24, kColumns = 12;
constexpr float kNodeStep = 150, kRowStep = 150;
constexpr Vector2 kWindowSize{1100, 600}, kNodeSize{110, 110}, kViewSize{1040, 330};
constexpr Vector2 kCloseSize{200, 64};
constexpr Color kNodeColor{0.95f, 0.7f, 0.3f, 1};
constexpr Color kBannerColor{0.2f, 0.6f, 0.35f, 0.95f};
constexpr Color kStripColor{0.85f, 0.9f, 0.95f, 1};
constexpr float kBannerFade = 0.3f;

// The two rows wave a little, so the strip reads as a path.
Vector2 nodePlace(int number) {
    const int column = (number - 1) % kColumns, row = (number - 1) / kColumns;
    return {-(kColumns - 1) * kNodeStep / 2 + column * kNodeStep,
            kRowStep / 2 - row * kRowStep + ((column % 2) ? 12.0f : -12.0f)};
}

// A small window over the map with its text and a close button that lets the nodes take touches again.
GameObject& secretWindow(World& world, std::string name, std::string text, Transform& parent,
                         nodeClickySet& clicky) {
    GameObject& w = ui::pressable(world, std::move(name), parent, {620, 300}, {}, ui::kPaperColor);
    ui::label(world, "text", w.transform(), {560, 140}, {0, 40}, ui::kInkColor, 28).setText(std::move(text));
    w.addComponent<nodeClickyOffOnEnable>().clickyScript = &clicky;
    engine::Button& close = ui::pictogramButton(world, "closeSecretBtn", w.transform(), kCloseSize, {0, -100},
                                                ui::kBlueColor, homeCaption("Close"), "btnCloseWide", 24);
    close.onClick().addListener(w, [&w, &clicky] {
        w.setActive(false);
        clicky.setNodesClickable();
    });
    w.setActive(false);
    return w;
}

void banner(World& world, SecretsLogic& logic) {
    GameObject& text = ui::withPanel(
        ui::box(world, "TextSecrets", logic.gameObject().transform(), {420, 70}, {0, 220}), kBannerColor);
    ui::withText(text, "", 30);
    text.getComponent<engine::Text>()->setColor(Color::white());
    logic.animatorSecrets = &ui::withFade(text, kBannerFade, false);
    logic.TextSecrets = &text;
    text.setActive(false);
}
} // namespace

void buildHomeSecrets(World& world, MainButtonsLogic& buttons, DogReactsToTalk& talk) {
    if (talk.secretsLogic) banner(world, *talk.secretsLogic);
    GameObject* window = buttons.secretsShow_NOFF.get();
    if (!window) return;
    Transform& w = window->transform();
    window->rectTransform()->setSizeDelta(kWindowSize);
    if (Transform* title = w.find("title")) title->setLocalPosition({0, 245, 0});
    if (Transform* close = w.find("closeBtn")) close->setLocalPosition({0, -245, 0});

    GameObject& view = ui::withPanel(ui::box(world, "secretsMap", w, kViewSize, {0, 10}), kStripColor);
    GameObject& strip = ui::box(world, "secretNodes", view.transform(), {kColumns * kNodeStep, 2 * kRowStep},
                                {(kColumns * kNodeStep - kViewSize.x) / 2, 0});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setContent(strip.rectTransform());
    scroll.setVertical(false);

    auto& clicky = window->addComponent<nodeClickySet>();
    clicky.nodes = &strip.transform();
    GameObject& shownSecret = secretWindow(
        world, "windowShowSecret", homeCaption("Your pet knows this secret. Say it again!"), w, clicky);
    GameObject& buyOrTry = secretWindow(
        world, "youCanBuyOrTry",
        homeCaption("A secret still to find: talk to your pet, or buy it with coins."), w, clicky);
    for (int number = 1; number <= kSecrets; ++number) {
        GameObject& node =
            ui::withText(ui::pressable(world, "secretNode" + std::to_string(number), strip.transform(),
                                       kNodeSize, nodePlace(number), kNodeColor),
                         std::to_string(number), 34);
        auto& logic = node.addComponent<nodeSecretLogic>();
        logic.number = number;
        logic.Imagy = node.getComponent<engine::Image>();
        logic.windowShowSecret = &shownSecret;
        logic.youCanBuyOrTry = &buyOrTry;
        logic.recty = &strip.transform();
    }
    auto& title = window->addComponent<SecretsToUnlock>();
    title.clickyScript = &clicky;
    if (Transform* t = w.find("title")) title.textTitleSecrets = t->gameObject().getComponent<engine::Text>();
}

} // namespace paw::scenes::home
