/*
 * Draws a match round and feeds drags into it. The round works out a whole turn at once, while
 * this view replays the returned steps one by one: onEndDrag queues them, update lets the tiles of
 * each step fall, and the counters and outcome show only after the last has landed. Tiles and
 * their drop heights share one row-by-row index, row * width_ + col. A level must be opened
 * through openLevel, which starts the round before the tiles are laid.
 */
#include "game/minigames/match/MatchBoardView.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace paw {

void MatchBoardView::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("init", init);
    needs.need("boardScreen", boardScreen);
    needs.need("levelMap", levelMap);
    needs.need("grid", grid);
    needs.need("levelText", levelText);
    needs.need("movesText", movesText);
    needs.need("scoreText", scoreText);
    needs.need("levelDone", levelDone);
    needs.need("levelDoneText", levelDoneText);
    for (const auto& each : doneStars)
        needs.need("doneStars", each);
}

bool MatchBoardView::openLevel(int number) {
    // Nothing on screen has changed when the start is refused, so the map stays up behind the
    // shop.
    if (!init->startLevel(matchLevel(number))) {
        if (init->livesShop) init->livesShop->setActive(true);
        return false;
    }
    levelMap->setActive(false);
    boardScreen->setActive(true);
    layTiles();
    putText(levelText, homeCaption("Level") + " " + std::to_string(number));
    showCounters();
    return true;
}

void MatchBoardView::layTiles() {
    clearTiles();
    const MatchBoard& board = init->round()->board();
    width_ = board.width();
    height_ = board.height();
    // A board 8 wide and 9 high gets a grid of 512 x 576 and a frame of 552 x 616.
    const engine::Vector2 size{static_cast<float>(width_) * cellSize, static_cast<float>(height_) * cellSize};
    if (auto* rect = grid->rectTransform()) rect->setSizeDelta(size);
    // The frame round the grid fits the level's size.
    if (engine::GameObject* frame = grid->parent())
        if (auto* rect = frame->rectTransform())
            rect->setSizeDelta(size + engine::Vector2{frameMargin, frameMargin});
    // The creation order sets the index: on a board 8 wide, column 3 of row 2 is tile 19. The
    // other lookups depend on it.
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col) {
            engine::GameObject& t = world().createUIObject(
                "Tile_" + std::to_string(col) + "_" + std::to_string(row), &grid->transform());
            // Four units less than the cell leaves a gap between neighbours.
            t.rectTransform()->setSizeDelta({cellSize - 4, cellSize - 4});
            t.addComponent<engine::Image>();
            tiles_.emplace_back(&t);
        }
    // One entry per tile, at rest. It must be sized before update runs, which indexes it by tile.
    drop_.assign(tiles_.size(), 0);
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col)
            showKind({col, row}, board.at({col, row}));
}

void MatchBoardView::clearTiles() {
    for (auto& t : tiles_)
        if (t) world().destroy(*t);
    tiles_.clear();
    drop_.clear();
    // Dropping the queued steps as well keeps an abandoned turn from playing on the next board.
    pending_.clear();
    moving_ = false;
}

engine::Image* MatchBoardView::tile(MatchCell c) const {
    const auto& t = tiles_[static_cast<size_t>(c.row * width_ + c.col)];
    return t ? t->getComponent<engine::Image>() : nullptr;
}

// Centres the grid on the origin and flips the rows, as y grows upwards. With 7 columns, column 0
// lies at -192 and column 3 at 0; with 8 rows, row 0 lies at 224 and row 7 at -224.
engine::Vector2 MatchBoardView::placeOf(MatchCell c) const {
    return {(static_cast<float>(c.col) - static_cast<float>(width_ - 1) / 2) * cellSize,
            (static_cast<float>(height_ - 1) / 2 - static_cast<float>(c.row)) * cellSize};
}

void MatchBoardView::showKind(MatchCell c, int kind) {
    engine::Image* image = tile(c);
    if (!image) return;
    // Kind 0 stands in, so a bad value never indexes past the sprites.
    if (kind < 0 || kind >= static_cast<int>(tileSprites.size())) {
        spdlog::error("MatchBoardView.showKind: no picture for tile kind {}; shown as the first", kind);
        kind = 0;
    }
    image->setSprite(std::string(tileSprites[static_cast<size_t>(kind)]));
}

// Tests the tiles' actual screen rectangles, so the grid's scale and position need no extra maths.
// A point in the gap between tiles or off the board gives no cell.
std::optional<MatchCell> MatchBoardView::cellAt(engine::Vector2 screen) const {
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col) {
            const auto& t = tiles_[static_cast<size_t>(row * width_ + col)];
            if (!t) continue;
            if (auto rect = engine::DrawOrder::screenRectOf(*t); rect && rect->contains(screen))
                return MatchCell{col, row};
        }
    return std::nullopt;
}

void MatchBoardView::onEndDrag(const engine::PointerEvent& event) {
    MatchRound* round = init->round();
    // While tiles settle, the round is already ahead of the picture, so a swap made now would hit
    // tiles the player does not see.
    if (!round || settling() || round->state() != MatchState::Playing) return;
    const std::optional<MatchCell> from = cellAt(event.pressPosition);
    const engine::Vector2 d = event.position - event.pressPosition;
    // The longer axis decides, and it must reach about 21.3 pixels. The press position picks the
    // tile, wherever the drag ends.
    if (!from || std::max(std::abs(d.x), std::abs(d.y)) < dragMinimum) return;
    MatchCell to = *from;
    // Screen y grows upwards, rows downwards.
    if (std::abs(d.x) >= std::abs(d.y))
        to.col += d.x > 0 ? 1 : -1;
    else
        to.row += d.y > 0 ? -1 : 1;
    if (!round->board().contains(to)) return;
    // Read before play, which changes the board; afterwards the old kinds would be gone.
    const int fromKind = round->board().at(*from), toKind = round->board().at(to);
    MatchRound::Turn turn = round->play(*from, to);
    // A swap without a match leaves the pictures as they were, with nothing to replay.
    if (turn.swap != MatchSwap::Matched) return;
    // The swapped pair is shown by hand because the steps describe only what falls after it.
    showKind(*from, toKind);
    showKind(to, fromKind);
    pending_.assign(turn.steps.begin(), turn.steps.end());
}

void MatchBoardView::applyStep(const MatchStep& step) {
    for (const MatchFall& fall : step.falls) {
        showKind(fall.to, fall.kind);
        // The picture changes at the target at once and is then lifted to where it came from: a
        // fall from row 2 to row 5 starts 3 * 64 = 192 above its cell and takes about 0.17 s.
        drop_[static_cast<size_t>(fall.to.row * width_ + fall.to.col)] =
            static_cast<float>(fall.to.row - fall.fromRow) * cellSize;
    }
    // Set even for a step without falls, so that update still reaches the landing branch and shows
    // the result.
    moving_ = true;
}

void MatchBoardView::update() {
    if (tiles_.empty()) return;
    // The next step waits until the previous one has landed, since its falls start from that
    // layout.
    if (!moving_ && !pending_.empty()) {
        applyStep(pending_.front());
        pending_.pop_front();
    }
    if (moving_) {
        const float fallen = fallSpeed * engine::Time::deltaTime();
        // Worked out anew each frame: one tile still above its cell keeps the step going.
        moving_ = false;
        for (float& d : drop_) {
            d = std::max(0.f, d - fallen);
            moving_ = moving_ || d > 0;
        }
        // Reached once per turn, in the frame the last step lands, so the outcome window does not
        // open over falling tiles.
        if (!moving_ && pending_.empty()) {
            // The reshuffle of a stuck board is shown as it lands.
            const MatchBoard& board = init->round()->board();
            for (int row = 0; row < height_; ++row)
                for (int col = 0; col < width_; ++col)
                    showKind({col, row}, board.at({col, row}));
            showCounters();
            showOutcome();
        }
    }
    // A refill shows once it has come down into the grid.
    const float top = static_cast<float>(height_ - 1) / 2 * cellSize;
    for (int row = 0; row < height_; ++row)
        for (int col = 0; col < width_; ++col) {
            const auto& t = tiles_[static_cast<size_t>(row * width_ + col)];
            auto* rect = t ? t->rectTransform() : nullptr;
            if (!rect) continue;
            const engine::Vector2 at =
                placeOf({col, row}) + engine::Vector2{0, drop_[static_cast<size_t>(row * width_ + col)]};
            rect->setAnchoredPosition(at);
            // With 8 rows the top is 224, so a tile still at 288 stays hidden until it reaches the
            // first row.
            t->getComponent<engine::Image>()->setEnabled(at.y <= top);
        }
}

void MatchBoardView::showCounters() {
    MatchRound* round = init ? init->round() : nullptr;
    if (!round) return;
    putText(movesText, homeCaption("Moves") + " " + std::to_string(round->movesLeft()));
    putText(scoreText, homeCaption("Score") + " " + std::to_string(round->score()) + "/" +
                           std::to_string(round->level().target));
}

void MatchBoardView::showOutcome() {
    MatchRound* round = init->round();
    switch (round->state()) {
    case MatchState::Won:
        putText(levelDoneText, homeCaption("Level complete!") + "\n" + homeCaption("Score") + " " +
                                   std::to_string(round->score()));
        // Sets each star on or off, so those of an earlier win do not linger.
        for (int i = 0; i < 3; ++i)
            doneStars[static_cast<size_t>(i)]->setActive(i < round->stars());
        levelDone->setActive(true);
        break;
    case MatchState::AboutToFail:
        if (init->aboutToFailWindow) init->aboutToFailWindow->setActive(true);
        break;
    default:
        break;
    }
}

void MatchBoardView::closeLevelDone() {
    // Comes before the map returns, because the level buttons read their saved stars when they are
    // enabled.
    init->closeLevelComplete();
    levelDone->setActive(false);
    backToMap();
}

void MatchBoardView::giveUp() {
    init->loseLevel();
    backToMap();
}

void MatchBoardView::leaveLevel() {
    // The round's windows cover the board's back button, so only a level in play is left here.
    backToMap();
}

void MatchBoardView::backToMap() {
    // With no tiles left, update returns at once until another level is opened.
    clearTiles();
    boardScreen->setActive(false);
    levelMap->setActive(true);
}

} // namespace paw
