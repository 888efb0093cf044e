/*
 * Mirrors the game service's leaderboard screen into a window, looking at it after each frame's
 * updates. A changed showing number opens the window, and a changed state refills its texts while
 * it is open. start has to note the number before the first lateUpdate, or an old showing would
 * open the window.
 */
#include "game/cloud/screens/LeaderboardWindow.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "platform/cloud/Cloud.hpp"

#include <string>

namespace paw {

namespace {

using State = platform::LeaderboardScreen::State;

const platform::LeaderboardScreen& screen() {
    return device::cloud().gameService().leaderboardScreen();
}

// An empty list means no scores only once reading and failure are ruled out, so that test comes
// last.
std::string statusLine(const platform::LeaderboardScreen& s) {
    if (s.state == State::Reading) return homeCaption("Loading...");
    if (s.state == State::Failed) return homeCaption("The leaderboard could not be loaded.");
    if (s.lines.empty()) return homeCaption("No scores yet.");
    return {};
}

} // namespace

void LeaderboardWindow::start() {
    seen_ = screen().showing;
}

void LeaderboardWindow::lateUpdate() {
    const platform::LeaderboardScreen& s = screen();
    if (s.showing != seen_) {
        seen_ = s.showing;
        // Forgetting the filled state makes the new showing refill the texts even when its state
        // equals the last one, such as Shown after Shown.
        filled_ = State::None;
        if (window) window->setActive(true);
    }
    if (!window || !window->activeSelf() || s.state == filled_) return;
    filled_ = s.state;
    fill(s);
}

void LeaderboardWindow::fill(const platform::LeaderboardScreen& s) {
    putText(title, homeCaption("Leaderboard"));
    putText(status, statusLine(s));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Rows beyond the list are blanked: with 3 lines and 10 name fields, rows 4 to 10 lose
        // what an earlier showing wrote.
        const bool shown = s.state == State::Shown && i < s.lines.size();
        putText(names[i], shown ? std::to_string(i + 1) + ". " + s.lines[i].name : std::string());
        if (i < scores.size()) putText(scores[i], shown ? std::to_string(s.lines[i].score) : std::string());
    }
}

void LeaderboardWindow::closeWindow() {
    if (window) window->setActive(false);
}

} // namespace paw
