#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/minigames/jigsaw/PuzzleSprite.hpp"

#include <array>
#include <memory>
#include <string>

namespace paw::engine {
class SpriteRenderer;
}

namespace paw {

class Puzzle_Field;

// The four edges of a piece, in the order its knob and neighbour fields are kept.
enum class PuzzleSide { Top, Bottom, Left, Right };
inline constexpr std::array<PuzzleSide, 4> puzzleSides{PuzzleSide::Top, PuzzleSide::Bottom, PuzzleSide::Left,
                                                       PuzzleSide::Right};
PuzzleSide opposite(PuzzleSide side);

// A knob sticking out of a piece: its renderer, the picture just outside the piece and its shape.
struct PuzzleKnob {
    engine::Ref<engine::SpriteRenderer> Sr;
    PuzzleSprite Sp;
    std::shared_ptr<const platform::Screenshot> Alpha; // shared by knobs alike
};

// One piece of the jigsaw: dragged with its joined group, joined to neighbours dropped close by.
class Puzzle_obj : public engine::Component {
public:
    static constexpr float dragShift = 1.5f;
    static constexpr float joinTolerance = 0.2f;
    static constexpr float uprightDegrees = 45;

    // ---- set in the template ----
    engine::Ref<engine::SpriteRenderer> SR;
    // ---- set by the field's cutting ----
    PuzzleSprite Sp;
    std::shared_ptr<const platform::Screenshot> Alpha; // shared by pieces with the same holes
    std::array<PuzzleKnob, 4> Out; // by PuzzleSide
    engine::Ref<Puzzle_Field> Field;
    std::array<engine::Ref<Puzzle_obj>, 4> Pz; // grid neighbours, empty on the border

    bool isDown = false;
    bool isPovorot = false;
    bool isSetMove = false;
    bool isSetNewPos = false;
    std::array<bool, 4> isSetNewPosSide{}; // the snap walk's marks toward each side
    engine::Vector2 delta_mousPos;
    float old_time = 0;
    float max_delta_time = 0.3f;
    std::array<bool, 4> HasPz{}; // joined toward each side
    engine::Vector3 pMax, pMin;
    bool IsPovorot_puzzle = false;

    void start() override;
    void update() override;
    void onDestroy() override;

    void Upd(engine::Vector3 pos_v3);
    void SetMove();
    void SetOrderId(int id_sort);
    void SetDeltaMouse(engine::Vector3 pos_v3);
    void UpdPoints();
    void UpdJoin();
    void SetPos(engine::Vector3 new_pos);
    void SetNewPos(engine::Vector3 new_pos);
    bool HasAllJoin() const;
    // The join effect toward a side.
    void puzzleJoinCalled(PuzzleSide side);

    bool joinedNowhere() const;
    bool upright() const;
    // The sprite names the piece's pictures are shown under.
    std::string pictureName(std::string_view part) const;

private:
    void setOwnOrder(int order);
    bool closeTo(const Puzzle_obj& other, PuzzleSide side) const;
    void showPicture(engine::SpriteRenderer& sr, const PuzzleSprite& sp, const platform::Screenshot& alpha,
                     std::string_view part, engine::Vector2 anchor);
    void removePictures();

    std::string pictureStem_;
};

} // namespace paw
