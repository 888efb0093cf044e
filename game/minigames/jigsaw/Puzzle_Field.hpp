#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/World.hpp"
#include "game/minigames/jigsaw/ListPuzzle.hpp"
#include "game/minigames/jigsaw/PuzzleSprite.hpp"

#include <optional>
#include <vector>

namespace paw {

class Puzzle_obj;
class Settings;

// The jigsaw field: cuts the picture into knobbed pieces, scatters them, hands presses to them
// and tells when every piece is joined to all its neighbours.
class Puzzle_Field : public engine::Component {
public:
    // ---- set in the scene and by the game controller ----
    PuzzleSprite Sp;
    // One knob pointing right, its neck on the left edge, alpha 0 or 1.
    std::optional<platform::Screenshot> Mask;
    engine::Prefab PuzzleObj;
    engine::Vector2 SizeField{1, 1};

    bool IsEnd = false;
    bool is_move_puzzle = false;
    bool IsPause = false;
    bool IsMove = true;
    std::vector<ListPuzzle> sr_puzzles;
    int old_sort = -1;
    int max_sort = -1;
    std::vector<Puzzle_obj*> sel_puzzles;
    engine::Vector2 Min_pos, Max_pos;
    Settings* settings = nullptr;

    void start() override;
    void update() override;

    void CreateField();
    void UpdMinMaxPos(bool is_end);
    bool HasEnd() const { return IsEnd; }
    bool GetPause() const { return IsPause; }
    void SetPause(bool b) { IsPause = b; }
    engine::Vector2 GetMinPos() const { return Min_pos; }
    engine::Vector2 GetMaxPos() const { return Max_pos; }
    bool Get_is_move_puzzle() const { return is_move_puzzle; }
    void YesMove() { is_move_puzzle = true; }
    void SetMove(bool b) { IsMove = !b; }
    void UpdateSort(engine::GameObject& ObjTop);
    void AddMovePuzzle(Puzzle_obj& ObjPuzzle) { sel_puzzles.push_back(&ObjPuzzle); }
    void NotMove();
    void UpdHasEnd();
};

} // namespace paw
