#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "platform/cloud/GameService.hpp"

#include <vector>

namespace paw {

// The desktop's leaderboard screen over the game: opens at each showing the game service is asked
// for and fills in the board's best lines when they arrive.
class LeaderboardWindow : public engine::Component {
public:
    // Set in the scene: the window, its title and status line, and one name and score per line.
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> status;
    std::vector<engine::Ref<engine::Text>> names;
    std::vector<engine::Ref<engine::Text>> scores;

    void start() override;
    void lateUpdate() override;
    void closeWindow();

private:
    void fill(const platform::LeaderboardScreen& screen);

    // Showings from before this scene are not this window's.
    int seen_ = 0;
    platform::LeaderboardScreen::State filled_ = platform::LeaderboardScreen::State::None;
};

} // namespace paw
