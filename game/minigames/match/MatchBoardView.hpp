#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/DragHandler.hpp"
#include "engine/objects/Ref.hpp"
#include "game/minigames/match/kit/MatchRound.hpp"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class InitScript;

// The board on screen: one picture per cell, a drag from a tile towards a neighbour swaps them,
// cleared tiles make room for those above to fall, and the round's end opens its window.
class MatchBoardView : public engine::Component, public engine::DragHandler {
public:
    static constexpr float cellSize = 64;
    static constexpr float frameMargin = 40;
    // Pixels a falling tile covers in a second.
    static constexpr float fallSpeed = 1100;
    // A shorter drag is a tap, not a swap.
    static constexpr float dragMinimum = cellSize / 3;
    static constexpr std::array<std::string_view, 6> tileSprites{"Match/tileBone",  "Match/tileBall",
                                                                 "Match/tilePaw",   "Match/tileFish",
                                                                 "Match/tileHeart", "Match/tileStar"};

    // ---- set in the scene ----
    engine::Ref<InitScript> init;
    engine::Ref<engine::GameObject> boardScreen;
    engine::Ref<engine::GameObject> levelMap;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::Text> levelText, movesText, scoreText;
    engine::Ref<engine::GameObject> levelDone;
    engine::Ref<engine::Text> levelDoneText;
    std::array<engine::Ref<engine::GameObject>, 3> doneStars;

    // Opens the board on that level; without a life left the lives shop opens instead.
    void requiredReferences(engine::RequiredReferences& needs) const override;
    bool openLevel(int number);
    // The level-done window's button: the win is recorded and the map pays for it.
    void closeLevelDone();
    // The about-to-fail window's give-up: a life is lost and the map comes back.
    void giveUp();
    // The board's back button: the map again, the level left unplayed.
    void leaveLevel();
    bool settling() const { return !pending_.empty() || moving_; }

    void onDrag(const engine::PointerEvent&) override {}
    void onEndDrag(const engine::PointerEvent& event) override;
    void update() override;

private:
    void layTiles();
    void clearTiles();
    std::optional<MatchCell> cellAt(engine::Vector2 screen) const;
    engine::Image* tile(MatchCell c) const;
    engine::Vector2 placeOf(MatchCell c) const;
    void showKind(MatchCell c, int kind);
    // The next cascade step: cleared cells take the tiles that fall into them.
    void applyStep(const MatchStep& step);
    void showCounters();
    void showOutcome();
    void backToMap();

    int width_ = 0, height_ = 0;
    std::vector<engine::Ref<engine::GameObject>> tiles_;
    // How far above its cell each tile still is, in pixels.
    std::vector<float> drop_;
    std::deque<MatchStep> pending_;
    bool moving_ = false;
};

} // namespace paw
