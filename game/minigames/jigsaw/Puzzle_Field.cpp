/*
 * Cuts the picture into a grid of linked pieces and then runs the play on them. start makes the
 * pieces through CreateField and measures their bounds. While play is not stopped, update passes a
 * press to every piece, raises and moves the topmost one in sel_puzzles, and tests whether all are
 * joined. sel_puzzles grows through AddMovePuzzle and is emptied by NotMove; sr_puzzles holds the
 * pieces row by row from the top, an order the cutting relies on.
 */
#include "game/minigames/jigsaw/Puzzle_Field.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/minigames/jigsaw/PuzzleInput.hpp"
#include "game/minigames/jigsaw/PuzzleKnobMasks.hpp"
#include "game/minigames/jigsaw/PuzzleMask.hpp"
#include "game/minigames/jigsaw/Puzzle_obj.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

#include <array>
#include <limits>
#include <memory>
#include <spdlog/spdlog.h>
#include <string>

namespace paw {

namespace {
using platform::Screenshot;

size_t at(PuzzleSide side) {
    return static_cast<size_t>(side);
}

unsigned bit(PuzzleSide side) {
    return 1u << at(side);
}

// The shapes of one cut: a piece's by the holes it has, a knob's by its side. Pieces alike share
// one, so a cut fills each shape once.
class CutShapes {
public:
    // The middle offsets centre a knob along a side: a piece 90 wide with a knob 30 wide gives
    // midX 30.
    CutShapes(const PuzzleKnobMasks& masks, int pw, int ph)
        : masks_(masks), pw_(pw), ph_(ph), midX_((pw - masks.width()) / 2), midY_((ph - masks.height()) / 2) {}

    // `holes`: a bit per side (bit(side)).
    std::shared_ptr<const Screenshot> piece(unsigned holes) {
        // Four bits give 16 shapes, so holes indexes the array directly. The reference is to the
        // slot itself, so setting made also stores the shape for the next piece alike.
        std::shared_ptr<const Screenshot>& made = pieces_[holes];
        if (made) return made;
        const int tw = masks_.width(), th = masks_.height();
        Screenshot shape = Screenshot::filled(pw_, ph_, {0, 0, 0, 255});
        // Each hole is the inverse of the neighbour's knob pointing in.
        if (holes & bit(PuzzleSide::Top)) jigsaw::putFromBottom(shape, masks_.holeOf(PuzzleSide::Bottom), midX_, ph_ - th);
        if (holes & bit(PuzzleSide::Bottom)) jigsaw::putFromBottom(shape, masks_.holeOf(PuzzleSide::Top), midX_, 0);
        if (holes & bit(PuzzleSide::Left)) jigsaw::putFromBottom(shape, masks_.holeOf(PuzzleSide::Right), 0, midY_);
        if (holes & bit(PuzzleSide::Right)) jigsaw::putFromBottom(shape, masks_.holeOf(PuzzleSide::Left), pw_ - tw, midY_);
        made = std::make_shared<const Screenshot>(std::move(shape));
        return made;
    }

    std::shared_ptr<const Screenshot> knob(PuzzleSide side) {
        std::shared_ptr<const Screenshot>& made = knobs_[at(side)];
        if (made) return made;
        const bool across = side == PuzzleSide::Top || side == PuzzleSide::Bottom;
        // A top or bottom knob is a strip as wide as the whole piece, a left or right one as high
        // as it, with the mask in the middle and the rest clear. The size must match the rectangle
        // that CreateField cuts for that side: for a piece of 90 x 90, the top strip is 90 x 30
        // with its mask at x 30.
        Screenshot shape = Screenshot::filled(across ? pw_ : masks_.width(), across ? masks_.height() : ph_, {0, 0, 0, 0});
        jigsaw::putFromBottom(shape, masks_.of(side), across ? midX_ : 0, across ? 0 : midY_);
        made = std::make_shared<const Screenshot>(std::move(shape));
        return made;
    }

    int midX() const { return midX_; }
    int midY() const { return midY_; }

private:
    // Refers to an entry of the game's mask cache, so this object must not outlive that entry;
    // CreateField keeps it as a local.
    const PuzzleKnobMasks& masks_;
    int pw_, ph_, midX_, midY_;
    std::array<std::shared_ptr<const Screenshot>, 16> pieces_;
    std::array<std::shared_ptr<const Screenshot>, 4> knobs_;
};

} // namespace

void Puzzle_Field::start() {
    // Fetched before the cut, because CreateField asks it whether pieces are turned.
    settings = Settings::Instance();
    CreateField();
    UpdMinMaxPos(false);
}

void Puzzle_Field::CreateField() {
    NotMove();
    sr_puzzles.clear();
    const int cols = static_cast<int>(SizeField.x), rows = static_cast<int>(SizeField.y);
    // One above the highest order dealt out below: 12 pieces get 0 to 11, and 12 is left for the
    // picked piece.
    max_sort = cols * rows;
    if (!Sp || !Mask || !PuzzleObj || cols < 1 || rows < 1) {
        spdlog::error("Puzzle_Field.CreateField: no picture, mask, piece template or grid; nothing to cut");
        return;
    }
    const int W = Sp.width(), H = Sp.height();
    const engine::Vector2 worldSize = Sp.worldSize();
    // Whole-number division: a picture 1000 wide in 3 columns gives pieces 333 wide and knobs 111
    // wide, and the last pixel column belongs to no piece.
    const int pw = W / cols, ph = H / rows, tw = pw / 3, th = ph / 3;
    CutShapes shapes(world().state().get<PuzzleKnobMaskCache>().masksFor(*Mask, tw, th), pw, ph);

    // A deck of sorting orders. Each piece draws one at random and removes it, so no two pieces
    // share an order.
    std::vector<int> orders;
    for (int i = 0; i < cols * rows; ++i)
        orders.push_back(i);
    const bool turning = settings && settings->GetPovorot();

    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // u settles the joint below this piece and v the one to its right: up to 49 the piece
            // gets the knob, above that the hole. The outer border gets neither.
            const int u = engine::Random::range(0, 100), v = engine::Random::range(0, 100);
            // Pieces are added row by row, so the one above lies cols entries back: with 4
            // columns, row 2 column 1 finds entry 5. The left neighbour is the last one added.
            Puzzle_obj* above = r > 0 ? sr_puzzles[size_t((r - 1) * cols + c)].po : nullptr;
            Puzzle_obj* left = c > 0 ? sr_puzzles.back().po : nullptr;
            // The joints above and to the left were settled by the earlier pieces, so this piece
            // takes the opposite part there.
            const bool aboveHasDown = above && above->Out[at(PuzzleSide::Bottom)].Sp;
            const bool leftHasRight = left && left->Out[at(PuzzleSide::Right)].Sp;

            engine::GameObject& go = world().instantiate(PuzzleObj, &transform());
            go.setName(go.name() + "_" + std::to_string(r) + "_" + std::to_string(c));
            go.transform().setLocalPosition({engine::Random::range(-worldSize.x, worldSize.x),
                                             engine::Random::range(-worldSize.y, worldSize.y), 0});
            // No turn is one of the four outcomes, so some pieces may start upright.
            if (turning)
                go.transform().setLocalRotationZ(-90.0f * static_cast<float>(engine::Random::range(0, 4)));
            Puzzle_obj* po = go.getComponent<Puzzle_obj>();
            if (!po) {
                spdlog::error("Puzzle_Field.CreateField: the piece template has no Puzzle_obj");
                world().destroy(go);
                return;
            }
            po->Field = this;
            // Linked in both directions here, since the neighbour was made before this piece
            // existed.
            if (above) {
                above->Pz[at(PuzzleSide::Bottom)] = po;
                po->Pz[at(PuzzleSide::Top)] = above;
            }
            if (left) {
                left->Pz[at(PuzzleSide::Right)] = po;
                po->Pz[at(PuzzleSide::Left)] = left;
            }
            const size_t pick =
                static_cast<size_t>(engine::Random::range(0, static_cast<int>(orders.size())));
            if (po->SR) po->SR->setSortingOrder(orders[pick]);
            orders.erase(orders.begin() + static_cast<std::ptrdiff_t>(pick));

            // Pixel rows count from the bottom of the picture.
            const int x0 =
                static_cast<int>(static_cast<float>(c) / static_cast<float>(cols) * static_cast<float>(W));
            // r counts from the top and y0 from the bottom: with 4 rows in a picture 400 high, row
            // 0 starts at 300 and row 3 at 0.
            const int y0 = static_cast<int>(static_cast<float>(rows - 1 - r) / static_cast<float>(rows) *
                                            static_cast<float>(H));
            po->Sp = Sp.part(x0, y0, pw, ph, {0.5f, 0.5f});

            unsigned holes = 0;
            if (aboveHasDown) holes |= bit(PuzzleSide::Top);
            if (u > 49 && r < rows - 1) holes |= bit(PuzzleSide::Bottom);
            if (leftHasRight) holes |= bit(PuzzleSide::Left);
            if (v > 49 && c < cols - 1) holes |= bit(PuzzleSide::Right);
            po->Alpha = shapes.piece(holes);

            // A knob shows picture from the neighbour's area, so its rectangle lies just outside
            // this piece's. Its pivot is the middle of the edge that touches the piece, such as
            // (0.5, 0) for the top knob.
            auto knob = [&](PuzzleSide side, int x, int y, int w, int h, engine::Vector2 pivot) {
                PuzzleKnob& out = po->Out[at(side)];
                out.Sp = Sp.part(x, y, w, h, pivot);
                out.Alpha = shapes.knob(side);
            };
            // These tests are the reverse of those for the holes, so each inner joint has one knob
            // and one hole.
            if (r > 0 && !aboveHasDown) knob(PuzzleSide::Top, x0, y0 + ph, pw, th, {0.5f, 0});
            if (u < 50 && r < rows - 1) knob(PuzzleSide::Bottom, x0, y0 - th, pw, th, {0.5f, 1});
            if (c > 0 && !leftHasRight) knob(PuzzleSide::Left, x0 - tw, y0, tw, ph, {1, 0.5f});
            if (v <= 49 && c < cols - 1) knob(PuzzleSide::Right, x0 + pw, y0, tw, ph, {0, 0.5f});

            sr_puzzles.push_back({po->SR.get(), po, &go});
        }
}

void Puzzle_Field::update() {
    // A pause or a stopped move also holds back the test for the end.
    if (IsPause || !IsMove) return;
    const engine::Input& input = world().input();
    if (!IsEnd && jigsaw::pressed(input)) {
        const engine::Vector3 point = jigsaw::pointerWorld(input);
        for (ListPuzzle& entry : sr_puzzles)
            entry.po->Upd(point);
        // Where pieces overlap, the one with the highest sorting order wins.
        Puzzle_obj* top = nullptr;
        for (Puzzle_obj* candidate : sel_puzzles)
            if (!top || candidate->SR->sortingOrder() > top->SR->sortingOrder()) top = candidate;
        if (top) {
            UpdateSort(top->gameObject());
            top->SetMove();
        }
    }
    UpdHasEnd();
}

// Only one piece at a time holds max_sort, and old_sort remembers its former order. With max_sort
// 12, picking a piece of order 3 saves 3; picking one of order 7 next gives the first its 3 back
// and saves 7. The return must come before old_sort is overwritten.
void Puzzle_Field::UpdateSort(engine::GameObject& ObjTop) {
    Puzzle_obj* picked = ObjTop.getComponent<Puzzle_obj>();
    if (!picked || !picked->SR) return;
    for (ListPuzzle& entry : sr_puzzles)
        if (entry.po != picked && entry.sr && entry.sr->sortingOrder() == max_sort)
            entry.sr->setSortingOrder(old_sort);
    // Picking the raised piece again must not save max_sort as its old order.
    if (picked->SR->sortingOrder() != max_sort) old_sort = picked->SR->sortingOrder();
    picked->SetOrderId(max_sort);
    is_move_puzzle = true;
}

void Puzzle_Field::NotMove() {
    // update does not empty this list itself, so pieces left in it would compete for the next
    // press.
    sel_puzzles.clear();
    is_move_puzzle = false;
}

void Puzzle_Field::UpdHasEnd() {
    // Without the empty test, a field with no pieces would count as solved, as the loop would find
    // none unjoined.
    if (IsEnd || sr_puzzles.empty()) return;
    for (const ListPuzzle& entry : sr_puzzles)
        if (!entry.po->HasAllJoin()) return;
    // Set first and tested above, so the steps below do not repeat in later frames.
    IsEnd = true;
    if (settings) settings->SetLoading(false);
    UpdMinMaxPos(true);
}

void Puzzle_Field::UpdMinMaxPos(bool /*is_end*/) {
    // Starting from reversed extremes lets the first piece set both corners. With no pieces the
    // box stays reversed, Min_pos above Max_pos.
    constexpr float big = std::numeric_limits<float>::max();
    Min_pos = {big, big};
    Max_pos = {-big, -big};
    for (ListPuzzle& entry : sr_puzzles) {
        entry.po->UpdPoints();
        Min_pos = {std::min(Min_pos.x, entry.po->pMin.x), std::min(Min_pos.y, entry.po->pMin.y)};
        Max_pos = {std::max(Max_pos.x, entry.po->pMax.x), std::max(Max_pos.y, entry.po->pMax.y)};
    }
}

} // namespace paw
