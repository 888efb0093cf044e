/*
 * Builds the match board as a hidden screen and, on a canvas of their own, the windows that belong
 * to a round. buildMatchBoard makes the InitScript and the MatchBoardView first, then hands them
 * to the helpers, which store pointers to their windows and labels in the two. Play logic stays
 * out of here: a button either closes its window or calls the view or the InitScript. The windows
 * do not hang under the board screen, so they can open while the board is hidden. matchButton is
 * also the button maker for the map scene.
 */
#include "scenes/match/MatchGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/minigames/match/MatchBoardView.hpp"
#include "game/minigames/match/MatchDailyGift.hpp"
#include "game/minigames/match/MatchLivesClock.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include <cctype>
#include <string>
#include <string_view>

namespace paw::scenes::match {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Above the map scene's canvases, whose orders run from 0 to 15, with the windows above the board
// itself.
constexpr int kBoardOrder = 20, kWindowsOrder = 30;
constexpr Vector2 kBoardSize{620, 620}, kBoardAt{0, -30};
constexpr Vector2 kCounterSize{300, 60};
constexpr Vector2 kWindowSize{760, 420}, kDoneSize{760, 480};
constexpr Vector2 kButtonSize{260, 96};

// A window of the board: its picture, a message and the buttons added after.
GameObject& window(World& world, std::string name, Transform& canvas, Vector2 size, engine::Text*& message) {
    // The message keeps to the upper half so that the lower one is free for buttons. For a 760 by
    // 420 window it is 700 by 190, centred 105 above the middle, and so spans from 10 to 200 above
    // it.
    GameObject& w = ui::framed(world, std::move(name), canvas, size, {}, "windowNotice");
    message = &ui::shrinkToFit(ui::label(world, "message", w.transform(), {size.x - 60, size.y / 2 - 20},
                                         {0, size.y / 4}, ui::kInkColor, 30),
                               18);
    // Built closed; whoever receives the pointer decides when it opens.
    w.setActive(false);
    return w;
}

// The labels get no text here, since the view writes through these pointers. They are 300 wide and
// 420 apart, which leaves 120 between neighbours.
void counters(World& world, Transform& canvas, MatchBoardView& view) {
    view.levelText =
        &ui::outlined(ui::label(world, "levelText", canvas, kCounterSize, {-420, 320}, ui::kWhiteColor, 30));
    view.movesText =
        &ui::outlined(ui::label(world, "movesText", canvas, kCounterSize, {0, 320}, ui::kWhiteColor, 30));
    view.scoreText =
        &ui::outlined(ui::label(world, "scoreText", canvas, kCounterSize, {420, 320}, ui::kWhiteColor, 30));
}

void levelDoneWindow(World& world, Transform& canvas, MatchBoardView& view) {
    engine::Text* message = nullptr;
    GameObject& done = window(world, "LevelComplete", canvas, kDoneSize, message);
    // Replaces the notice picture that window() gives to its windows.
    done.getComponent<engine::Image>()->setSprite("windowEnd");
    view.levelDone = &done;
    view.levelDoneText = message;
    // Stars stand at x -110, 0 and 110. They start hidden and are stored from left to right, so
    // index 0 is the left one.
    for (int i = 0; i < 3; ++i) {
        GameObject& star =
            ui::withPicture(ui::box(world, "doneStar" + std::to_string(i + 1), done.transform(), {90, 90},
                                    {static_cast<float>(i - 1) * 110, 0}),
                            "star");
        star.setActive(false);
        view.doneStars[static_cast<size_t>(i)] = &star;
    }
    matchButton(world, "closeLevelComplete", done.transform(), {0, -160}, "Done", "btnNextLevel",
                ui::kGreenColor)
        .onClick()
        .addListener(view, [&view] { view.closeLevelDone(); });
}

// A window that offers an ad for what the round lacks, beside the way on without it.
struct AdOffer {
    // Both references point at objects the world holds, so the struct can be returned and dropped
    // freely.
    GameObject& window;
    engine::Button& without;
};
// Wires the ad button itself, because the two offers differ there just in what they ask for. The
// other button comes back without a listener, and the caller must add one or a press does nothing.
AdOffer adOffer(World& world, std::string name, Transform& canvas, const char* text, InitScript& init,
                InitScript::AdAsk ask, std::string adName, const char* adCaption, std::string withoutName,
                const char* withoutCaption) {
    engine::Text* message = nullptr;
    GameObject& w = window(world, std::move(name), canvas, kWindowSize, message);
    message->setText(homeCaption(text));
    engine::Button& watch = matchButton(world, std::move(adName), w.transform(), {-160, -120}, adCaption,
                                        "btnWatchAd", ui::kPurpleColor);
    // ask is copied into the listener because the parameter is gone by the time of a press, while
    // init is captured by reference and must outlive the button.
    watch.onClick().addListener(init, [&init, ask] { init.watchAd(ask); });
    engine::Button& without = matchButton(world, std::move(withoutName), w.transform(), {160, -120},
                                          withoutCaption, "btnClose", ui::kBlueColor);
    return {w, without};
}

void aboutToFailWindow(World& world, Transform& canvas, MatchBoardView& view, InitScript& init) {
    AdOffer offer = adOffer(world, "AboutToFail", canvas, "Out of moves!", init, InitScript::AdAsk::moves,
                            "watchAdMoves", "+5 moves", "giveUpLevel", "Give up");
    // Giving up concerns the level being played, so the press goes to the view instead of merely
    // hiding the window as in the lives shop.
    offer.without.onClick().addListener(view, [&view] { view.giveUp(); });
    init.aboutToFailWindow = &offer.window;
}

void livesShop(World& world, Transform& canvas, InitScript& init) {
    AdOffer offer = adOffer(world, "LivesShop", canvas, "No lives left", init, InitScript::AdAsk::lives,
                            "watchAdLives", "Watch an ad", "closeLivesShop", "Close");
    GameObject& w = offer.window;
    // Captures w, which refers to the window in the world. Capturing the local offer by reference
    // would leave the listener with a dangling one.
    offer.without.onClick().addListener(init, [&w] { w.setActive(false); });
    auto& clock = w.addComponent<MatchLivesClock>();
    clock.init = &init;
    // Fits between the message, which ends 10 above the middle, and the buttons, which begin 72
    // below it: the clock's line spans from 5 above to 45 below.
    clock.text = &ui::label(world, "nextLifeText", w.transform(), {520, 50}, {0, -20}, ui::kInkColor, 28);
    init.livesShop = &w;
}

// A window that hands something over: its icon beside the message, and an OK that closes it.
// Named "<name>Window", with "<name, lower first>Icon" and "close<name>".
GameObject& giftWindow(World& world, const std::string& name, Transform& canvas, const char* text,
                       std::string_view icon, engine::Image*& iconImage) {
    engine::Text* message = nullptr;
    GameObject& w = window(world, name + "Window", canvas, kWindowSize, message);
    message->setText(homeCaption(text));
    message->gameObject().rectTransform()->setAnchoredPosition({60, 90});
    // "DailyGift" gives "dailyGiftIcon". The suffix is added before the first letter is changed,
    // so index 0 exists even for an empty name, and the cast is needed because std::tolower is
    // undefined for negative char values.
    std::string iconName = name + "Icon";
    iconName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(iconName[0])));
    iconImage =
        ui::withPicture(ui::box(world, iconName, w.transform(), {90, 90}, {-280, 90}), std::string(icon))
            .getComponent<engine::Image>();
    matchButton(world, "close" + name, w.transform(), {0, -120}, "OK :)", "btnClose", ui::kBlueColor)
        .onClick()
        .addListener(w, [&w] { w.setActive(false); });
    return w;
}

void rewardWindow(World& world, Transform& canvas, InitScript& init) {
    engine::Image* icon = nullptr;
    // Starts with the first reward icon. The InitScript keeps the image as well as the window, so
    // one window can serve different rewards.
    init.rewardWindow =
        &giftWindow(world, "Reward", canvas, "Lives refilled!", InitScript::rewardIcons[0], icon);
    init.rewardIcon = icon;
}

// The first visit of a day fills the lives.
void dailyWindow(World& world, Transform& canvas, InitScript& init) {
    engine::Image* icon = nullptr;
    // Sits on the InitScript's object and not on its window, which starts inactive. The map scene
    // later fetches it from that same object to reach the window.
    auto& gift = init.gameObject().addComponent<MatchDailyGift>();
    gift.init = &init;
    gift.window = &giftWindow(world, "DailyGift", canvas, "Your daily gift: full lives!",
                              InitScript::rewardIcons[InitScript::livesIcon], icon);
}
} // namespace

// The caption passes through homeCaption here, so callers give it unconverted. The listener is
// left to the caller, which is why the button is returned.
engine::Button& matchButton(World& world, std::string name, Transform& parent, Vector2 at,
                            const char* caption, std::string sprite, engine::Color color) {
    return ui::pictogramButton(world, std::move(name), parent, kButtonSize, at, color, homeCaption(caption),
                               std::move(sprite), 24);
}

MatchBoardView& buildMatchBoard(World& world, GameObject& levelMap) {
    // Made before anything else because the view and four of the window builders store into it or
    // call it.
    auto& init = world.createObject("InitScript").addComponent<InitScript>();

    GameObject& boardCanvas = ui::canvas(world, "CanvasBoard", kBoardOrder);
    GameObject& screen =
        ui::withPicture(ui::fill(world, "boardScreen", boardCanvas.transform()), "Match/boardSky");
    auto& view = screen.addComponent<MatchBoardView>();
    view.init = &init;
    view.boardScreen = &screen;
    view.levelMap = &levelMap;
    GameObject& frame = ui::withPicture(
        ui::box(world, "boardFrame", screen.transform(), kBoardSize, kBoardAt), "Match/boardFrame");
    // An empty box exactly as large as the frame; the view gets it as the place for the board's
    // pieces.
    view.grid = &ui::box(world, "grid", frame.transform(), kBoardSize);
    counters(world, screen.transform(), view);
    matchButton(world, "leaveBoard", screen.transform(), {-500, 220}, "Back", "btnBack", ui::kBlueColor)
        .onClick()
        .addListener(view, [&view] { view.leaveLevel(); });
    // Hides the board with its counters and its Back button until a level is opened.
    screen.setActive(false);

    Transform& windows = ui::canvas(world, "CanvasBoardWindows", kWindowsOrder).transform();
    levelDoneWindow(world, windows, view);
    aboutToFailWindow(world, windows, view, init);
    livesShop(world, windows, init);
    rewardWindow(world, windows, init);
    dailyWindow(world, windows, init);
    return view;
}

} // namespace paw::scenes::match
