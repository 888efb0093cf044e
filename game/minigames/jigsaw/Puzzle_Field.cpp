#include "game/minigames/jigsaw/Puzzle_Field.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/minigames/jigsaw/PuzzleInput.hpp"
#include "game/minigames/jigsaw/PuzzleMask.hpp"
#include "game/minigames/jigsaw/Puzzle_obj.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

#include <limits>
#include <spdlog/spdlog.h>
#include <string>

namespace paw {

namespace {
using platform::Screenshot;

size_t at(PuzzleSide side) {
    return static_cast<size_t>(side);
}

// The knob mask turned to each side, at the knob's size, and its inverse that cuts the holes.
struct KnobMasks {
    std::array<std::optional<Screenshot>, 4> knob, hole;

    KnobMasks(const Screenshot& mask, int tw, int th) {
        // The mask points right; a quarter turn counter-clockwise points it up.
        constexpr std::array<int, 4> turns{-1, 1, 2, 0}; // top (up), bottom (down), left, right
        for (PuzzleSide side : puzzleSides) {
            knob[at(side)] = jigsaw::resizedMask(jigsaw::turned(mask, turns[at(side)]), tw, th);
            hole[at(side)] = jigsaw::inverted(*knob[at(side)]);
        }
    }
    const Screenshot& of(PuzzleSide side) const { return *knob[at(side)]; }
    const Screenshot& holeOf(PuzzleSide side) const { return *hole[at(side)]; }
};

PuzzleSprite partOf(const PuzzleSprite& picture, int x, int y, int w, int h, engine::Vector2 pivot) {
    PuzzleSprite part;
    part.pixels = jigsaw::blockFromBottom(*picture.pixels, x, y, w, h);
    part.pivot = pivot;
    part.pixelsPerUnit = picture.pixelsPerUnit;
    return part;
}
} // namespace

void Puzzle_Field::start() {
    settings = Settings::Instance();
    CreateField();
    UpdMinMaxPos(false);
}

void Puzzle_Field::CreateField() {
    NotMove();
    sr_puzzles.clear();
    const int cols = static_cast<int>(SizeField.x), rows = static_cast<int>(SizeField.y);
    max_sort = cols * rows;
    if (!Sp || !Mask || !PuzzleObj || cols < 1 || rows < 1) {
        spdlog::error("Puzzle_Field.CreateField: no picture, mask, piece template or grid; nothing to cut");
        return;
    }
    const int W = Sp.width(), H = Sp.height();
    const engine::Vector2 worldSize = Sp.worldSize();
    const int pw = W / cols, ph = H / rows, tw = pw / 3, th = ph / 3;
    const KnobMasks masks(*Mask, tw, th);

    std::vector<int> orders;
    for (int i = 0; i < cols * rows; ++i)
        orders.push_back(i);
    const bool turning = settings && settings->GetPovorot();

    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int u = engine::Random::range(0, 100), v = engine::Random::range(0, 100);
            Puzzle_obj* above = r > 0 ? sr_puzzles[size_t((r - 1) * cols + c)].po : nullptr;
            Puzzle_obj* left = c > 0 ? sr_puzzles.back().po : nullptr;
            const bool aboveHasDown = above && above->Out[at(PuzzleSide::Bottom)].Sp;
            const bool leftHasRight = left && left->Out[at(PuzzleSide::Right)].Sp;

            engine::GameObject& go = world().instantiate(PuzzleObj, &transform());
            go.setName(go.name() + "_" + std::to_string(r) + "_" + std::to_string(c));
            go.transform().setLocalPosition({engine::Random::range(-worldSize.x, worldSize.x),
                                             engine::Random::range(-worldSize.y, worldSize.y), 0});
            if (turning)
                go.transform().setLocalRotationZ(-90.0f * static_cast<float>(engine::Random::range(0, 4)));
            Puzzle_obj* po = go.getComponent<Puzzle_obj>();
            if (!po) {
                spdlog::error("Puzzle_Field.CreateField: the piece template has no Puzzle_obj");
                world().destroy(go);
                return;
            }
            po->Field = this;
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
            const int y0 = static_cast<int>(static_cast<float>(rows - 1 - r) / static_cast<float>(rows) *
                                            static_cast<float>(H));
            po->Sp = partOf(Sp, x0, y0, pw, ph, {0.5f, 0.5f});

            Screenshot shape = Screenshot::filled(pw, ph, {0, 0, 0, 255});
            const int midX = (pw - tw) / 2, midY = (ph - th) / 2;
            if (aboveHasDown) jigsaw::putFromBottom(shape, masks.holeOf(PuzzleSide::Bottom), midX, ph - th);
            if (u > 49 && r < rows - 1) jigsaw::putFromBottom(shape, masks.holeOf(PuzzleSide::Top), midX, 0);
            if (leftHasRight) jigsaw::putFromBottom(shape, masks.holeOf(PuzzleSide::Right), 0, midY);
            if (v > 49 && c < cols - 1)
                jigsaw::putFromBottom(shape, masks.holeOf(PuzzleSide::Left), pw - tw, midY);
            po->Alpha = std::move(shape);

            auto knob = [&](PuzzleSide side, int x, int y, int w, int h, engine::Vector2 pivot, int mx,
                            int my) {
                PuzzleKnob& out = po->Out[at(side)];
                out.Sp = partOf(Sp, x, y, w, h, pivot);
                Screenshot knobShape = Screenshot::filled(w, h, {0, 0, 0, 0});
                jigsaw::putFromBottom(knobShape, masks.of(side), mx, my);
                out.Alpha = std::move(knobShape);
            };
            if (r > 0 && !aboveHasDown) knob(PuzzleSide::Top, x0, y0 + ph, pw, th, {0.5f, 0}, midX, 0);
            if (u < 50 && r < rows - 1) knob(PuzzleSide::Bottom, x0, y0 - th, pw, th, {0.5f, 1}, midX, 0);
            if (c > 0 && !leftHasRight) knob(PuzzleSide::Left, x0 - tw, y0, tw, ph, {1, 0.5f}, 0, midY);
            if (v <= 49 && c < cols - 1) knob(PuzzleSide::Right, x0 + pw, y0, tw, ph, {0, 0.5f}, 0, midY);

            sr_puzzles.push_back({po->SR.get(), po, &go});
        }
}

void Puzzle_Field::update() {
    if (IsPause || !IsMove) return;
    const engine::Input& input = world().input();
    if (!IsEnd && jigsaw::pressed(input)) {
        const engine::Vector3 point = jigsaw::pointerWorld(input);
        for (ListPuzzle& entry : sr_puzzles)
            entry.po->Upd(point);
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

void Puzzle_Field::UpdateSort(engine::GameObject& ObjTop) {
    Puzzle_obj* picked = ObjTop.getComponent<Puzzle_obj>();
    if (!picked || !picked->SR) return;
    for (ListPuzzle& entry : sr_puzzles)
        if (entry.po != picked && entry.sr && entry.sr->sortingOrder() == max_sort)
            entry.sr->setSortingOrder(old_sort);
    if (picked->SR->sortingOrder() != max_sort) old_sort = picked->SR->sortingOrder();
    picked->SetOrderId(max_sort);
    is_move_puzzle = true;
}

void Puzzle_Field::NotMove() {
    sel_puzzles.clear();
    is_move_puzzle = false;
}

void Puzzle_Field::UpdHasEnd() {
    if (IsEnd || sr_puzzles.empty()) return;
    for (const ListPuzzle& entry : sr_puzzles)
        if (!entry.po->HasAllJoin()) return;
    IsEnd = true;
    if (settings) settings->SetLoading(false);
    UpdMinMaxPos(true);
}

void Puzzle_Field::UpdMinMaxPos(bool /*is_end*/) {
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
