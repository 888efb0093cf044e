/*
 * Adds a leaderboard button to a window and, with the first one in a world, builds the leaderboard
 * window on a root canvas of its own. A later button finds that canvas by name and shares it. A
 * press goes to a checkHighScore component on the button, while the window's title, status and
 * lines, all empty at first, are handed to a LeaderboardWindow component on the canvas.
 */
#include "scenes/common/Leaderboard.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/screens/LeaderboardWindow.hpp"
#include "game/cloud/screens/checkHighScore.hpp"
#include "game/cloud/screens/silentLoginListeneriOS.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "platform/cloud/GameService.hpp"

#include <string>

namespace paw::scenes::ui {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr const char* kCanvasName = "LeaderboardCanvas";
// Over the scene's windows, the sign-in window among them; under the ad cover.
constexpr int kLeaderboardOrder = 48;
constexpr Vector2 kWindowSize{620, 660};
constexpr Vector2 kButtonSize{300, 100};
constexpr Vector2 kTitleSize{440, 56};
constexpr Vector2 kTitleAt{-20, 271};
constexpr Vector2 kCloseSize{60, 60};
constexpr Vector2 kCloseAt{270, 290};
constexpr Vector2 kNameSize{340, 40};
constexpr Vector2 kScoreSize{150, 40};
// Names span x -250 to 90 and scores 100 to 250, which leaves a gap of 10 between the columns.
constexpr float kNameX = -80;
constexpr float kScoreX = 175;
constexpr float kFirstLineY = 190;
constexpr float kLineStep = 44;
constexpr Vector2 kStatusSize{540, 80};

void buildWindow(engine::World& world) {
    GameObject& canvas = ui::canvas(world, kCanvasName, kLeaderboardOrder);
    canvas.addComponent<silentLoginListeneriOS>();
    auto& board = canvas.addComponent<LeaderboardWindow>();
    GameObject& window =
        ui::framed(world, "LeaderboardWindow_NOFF", canvas.transform(), kWindowSize, {}, "windowLeaderboard");
    Transform& in = window.transform();
    board.window = &window;
    board.title =
        &ui::shrinkToFit(ui::label(world, "LeaderboardTitle", in, kTitleSize, kTitleAt, kInkColor, 34), 24);
    board.status =
        &ui::shrinkToFit(ui::label(world, "LeaderboardStatus", in, kStatusSize, {}, kInkColor, 28), 20);
    for (int i = 0; i < platform::GameService::kLeaderboardLines; ++i) {
        // Lines go down from y 190 in steps of 44, so the third sits at 102. Each is 40 high,
        // which leaves 4 between neighbours.
        const float y = kFirstLineY - static_cast<float>(i) * kLineStep;
        const std::string n = std::to_string(i + 1);
        engine::Text& name = ui::shrinkToFit(
            ui::label(world, "LeaderboardName" + n, in, kNameSize, {kNameX, y}, kInkColor, 26), 16);
        name.setAlignment(engine::TextAnchor::MiddleLeft);
        engine::Text& score = ui::shrinkToFit(
            ui::label(world, "LeaderboardScore" + n, in, kScoreSize, {kScoreX, y}, kInkColor, 26), 16);
        score.setAlignment(engine::TextAnchor::MiddleRight);
        // Both lists grow together, so one index reads the name and the score of the same line.
        board.names.emplace_back(&name);
        board.scores.emplace_back(&score);
    }
    engine::Button& close = ui::iconButton(world, "LeaderboardCloseBtn", in, kCloseSize, kCloseAt, "btnX");
    close.onClick().addListener(board, [&board] { board.closeWindow(); });
    // Only the window is hidden; the canvas with its two components stays active.
    window.setActive(false);
}

} // namespace

engine::Button& addLeaderboardButton(engine::World& world, Transform& parent, Vector2 at) {
    // The name is what prevents a second window, so buildWindow has to use this same constant.
    if (!world.find(kCanvasName)) buildWindow(world);
    engine::Button& press = ui::pictogramButton(world, "LeaderboardBtn", parent, kButtonSize, at, kGoldColor,
                                                homeCaption("Leaderboard"), "btnLeaderboard");
    auto& leaderboard = press.gameObject().addComponent<checkHighScore>();
    press.onClick().addListener(leaderboard, [&leaderboard] { leaderboard.onClickShowLeaderbords(); });
    return press;
}

} // namespace paw::scenes::ui
