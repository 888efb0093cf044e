#include "scenes/home/rewards/HomeSecrets.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/minigames/buySecretLogic.hpp"
#include "game/minigames/callSecretShow.hpp"
#include "game/minigames/closeButtonWindowsSecrets.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/SecretsLogic.hpp"
#include "game/rewards/secrets/SecretsToUnlock.hpp"
#include "game/rewards/secrets/nodeClickySet.hpp"
#include "game/rewards/secrets/nodeSecretLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/coins/setCoinsAmountOnstart.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/texts/widgets/rewards/translateBuySecret.hpp"

#include <string>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Every node fits the map's view: nothing clips the strip, so a node past the view would stand over
// the home or off the screen.
constexpr int kSecretsOrder = 3;
constexpr int kSecrets = 24, kColumns = 8, kRows = kSecrets / kColumns;
constexpr float kNodeStep = 125, kRowStep = 105;
constexpr Vector2 kWindowSize{1100, 600}, kNodeSize{96, 96}, kViewSize{1040, 330};
// High enough that the energy bar's words, drawn over windows at the left of a wide screen, clear the
// lowest row.
constexpr float kViewY = -36;
// The map's two-line title, and under it the unlock banner while the map is open.
constexpr Vector2 kTitleSize{700, 100};
constexpr float kTitleY = 245, kBannerY = 160;
constexpr int kTitleMinFont = 24;
constexpr Vector2 kCloseSize{200, 64};
// A quarter of the screen at every shape, so the window reads as one that hides and blocks the
// nodes under it.
constexpr Vector2 kSecretWindowSize{760, 420};
constexpr float kButtonsX = -150, kButtonsY = -135;
constexpr float kWindowFade = 0.3f;
constexpr Color kBannerColor{0.2f, 0.6f, 0.35f, 0.95f};
constexpr Color kStripColor{0.85f, 0.9f, 0.95f, 1};
constexpr float kBannerFade = 0.3f;

// The rows wave a little, so the strip reads as a path.
Vector2 nodePlace(int number) {
    const int column = (number - 1) % kColumns, row = (number - 1) / kColumns;
    return {-(kColumns - 1) * kNodeStep / 2 + column * kNodeStep,
            (kRows - 1) * kRowStep / 2 - row * kRowStep + ((column % 2) ? 12.0f : -12.0f)};
}

// A window over the map whose close button lets the nodes take touches again; they take none while
// it is open.
GameObject& secretWindow(World& world, std::string name, std::string picture, Transform& parent,
                         nodeClickySet& clicky) {
    GameObject& w = ui::framed(world, std::move(name), parent, kSecretWindowSize, {}, std::move(picture));
    engine::Button& close =
        ui::pictogramButton(world, "closeSecretBtn", w.transform(), kCloseSize, {kButtonsX, kButtonsY},
                            ui::kBlueColor, homeCaption("Close"), "btnCloseWide", 24);
    auto& unlock = close.gameObject().addComponent<closeButtonWindowsSecrets>();
    unlock.clickyScript = &clicky;
    close.onClick().addListener(w, [&w, &unlock] {
        w.setActive(false);
        unlock.callOnClickCloseEnableNodes();
    });
    w.setActive(false);
    return w;
}

engine::Button& actionButton(World& world, std::string name, GameObject& window, std::string caption,
                             const char* picture) {
    return ui::pictogramButton(world, std::move(name), window.transform(), kCloseSize,
                               {-kButtonsX, kButtonsY}, ui::kGreenColor, std::move(caption), picture, 24);
}

// What to say or write for the secret, and the pet showing it on the home once the map is closed.
GameObject& sayOrWriteWindow(World& world, Transform& map, nodeClickySet& clicky, DogReactsToTalk& talk) {
    GameObject& w = secretWindow(world, "windowShowSecret", "windowSecretSay", map, clicky);
    auto& show = w.addComponent<callSecretShow>();
    show.sayWrite = &ui::label(world, "sayWrite", w.transform(), {600, 50}, {0, 110}, ui::kInkColor, 28);
    show.textSetSayThis =
        &ui::label(world, "textSetSayThis", w.transform(), {600, 120}, {0, 20}, ui::kInkColor, 40);
    show.dogReactsToTalk = &talk;
    // Kept while the map is closed under it: the fade ends, and the window goes, at the next opening.
    show.windowAnimy = &ui::withFade(w, kWindowFade, true);
    show.windowAnimy->setKeepStateOnDisable(true);
    if (Transform* close = map.find("closeBtn"))
        show.closeAllNodesBtn = close->gameObject().getComponent<engine::Button>();
    actionButton(world, "showSecretBtn", w, homeCaption("Show me!"), "btnShowSecret")
        .onClick()
        .addListener(show, [&show] { show.showSecret(); });
    return w;
}

// The price, how else secrets are found and the buy button of a locked secret.
GameObject& buyWindow(World& world, Transform& map, nodeClickySet& clicky, GameObject& sayOrWrite,
                      SecretsLogic* banner, coinAnimateGetCoinsLogic& coins) {
    GameObject& w = secretWindow(world, "youCanBuyOrTry", "windowSecretBuy", map, clicky);
    auto& texts = w.addComponent<translateBuySecret>();
    texts.title = &ui::label(world, "titleBuySecret", w.transform(), {600, 80}, {0, 125}, ui::kInkColor, 30);
    texts.main = &ui::label(world, "mainBuySecret", w.transform(), {600, 110}, {0, 10}, ui::kInkColor, 22);
    auto& buy = w.addComponent<buySecretLogic>();
    buy.secretToUnlockS = banner;
    buy.coinAnimateGetCoinsLogic = &coins;
    // The home's counter shows the balance left.
    auto& counterLabel = coins.gameObject().addComponent<setCoinsAmountOnstart>();
    counterLabel.setCoinsText = coins.textToSetCoins;
    buy.setCoinsScript = &counterLabel;
    buy.nodeLogicGet = &clicky.nodes->gameObject();
    buy.showSecretWindow = &sayOrWrite;
    buy.windowAnimy = &ui::withFade(w, kWindowFade, true);
    actionButton(world, "buySecretBtn", w, homeCaption("Buy"), "btnBuySecret")
        .onClick()
        .addListener(buy, [&buy] { buy.buyOnClick(); });
    return w;
}

void banner(World& world, SecretsLogic& logic, Transform& parent) {
    GameObject& text =
        ui::withPanel(ui::box(world, "TextSecrets", parent, {420, 56}, {0, kBannerY}), kBannerColor);
    ui::withText(text, "", 30);
    text.getComponent<engine::Text>()->setColor(Color::white());
    logic.animatorSecrets = &ui::withFade(text, kBannerFade, false);
    logic.TextSecrets = &text;
    text.setActive(false);
}
} // namespace

void buildHomeSecrets(World& world, MainButtonsLogic& buttons, DogReactsToTalk& talk,
                      coinAnimateGetCoinsLogic& coins) {
    GameObject* window = buttons.secretsShow_NOFF.get();
    // The window and the unlock banner over it stand over the home's buttons, bars and the pet's
    // words, which come later on the home's canvas, and under the coin windows a purchase may open.
    Transform* layer = nullptr;
    if (Transform* home = window ? window->transform().parent() : nullptr) {
        layer = &ui::canvas(world, "SecretsCanvas", kSecretsOrder, home).transform();
        window->transform().setParent(layer, false);
    }
    if (talk.secretsLogic)
        banner(world, *talk.secretsLogic, layer ? *layer : talk.secretsLogic->gameObject().transform());
    if (!window) return;
    Transform& w = window->transform();
    window->rectTransform()->setSizeDelta(kWindowSize);
    engine::Text* titleText = nullptr;
    if (Transform* title = w.find("title")) {
        title->setLocalPosition({0, kTitleY, 0});
        title->gameObject().rectTransform()->setSizeDelta(kTitleSize);
        titleText = title->gameObject().getComponent<engine::Text>();
        if (titleText) ui::shrinkToFit(*titleText, kTitleMinFont);
    }
    if (Transform* close = w.find("closeBtn")) close->setLocalPosition({0, -245, 0});

    GameObject& view = ui::withPanel(ui::box(world, "secretsMap", w, kViewSize, {0, kViewY}), kStripColor);
    GameObject& strip = ui::box(world, "secretNodes", view.transform(), kViewSize, {});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setContent(strip.rectTransform());
    scroll.setVertical(false);

    auto& clicky = window->addComponent<nodeClickySet>();
    clicky.nodes = &strip.transform();
    GameObject& shownSecret = sayOrWriteWindow(world, w, clicky, talk);
    GameObject& buyOrTry = buyWindow(world, w, clicky, shownSecret, talk.secretsLogic.get(), coins);
    for (int number = 1; number <= kSecrets; ++number) {
        GameObject& node = ui::withText(
            ui::withPicture(ui::pressable(world, "secretNode" + std::to_string(number), strip.transform(),
                                          kNodeSize, nodePlace(number), Color::white()),
                            "secretNode"),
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
    title.textTitleSecrets = titleText;
}

} // namespace paw::scenes::home
