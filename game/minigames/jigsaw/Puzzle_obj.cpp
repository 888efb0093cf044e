/*
 * Shows one piece as a body picture with knob pictures at its edges, and moves it together with
 * the pieces joined to it. Upd hit-tests a position, records pointer offsets across the joined
 * group and reports to the field; SetMove marks the group as held, and each held piece then
 * follows the pointer in its own update. On release UpdJoin links close neighbours and SetPos
 * lines the group up. Joined pieces refer back to each other, so these walks end only because a
 * flag or the sorting order is set before recursing.
 */
#include "game/minigames/jigsaw/Puzzle_obj.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/minigames/jigsaw/PuzzleInput.hpp"
#include "game/minigames/jigsaw/PuzzleMask.hpp"
#include "game/minigames/jigsaw/Puzzle_Field.hpp"
#include "game/minigames/jigsaw/Settings.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/window/PictureSprites.hpp"

#include <cmath>
#include <cstdint>

namespace paw {

namespace {
size_t at(PuzzleSide side) {
    return static_cast<size_t>(side);
}

// Each field's pieces show under names of their own, so a new game never shows an old picture.
std::uint64_t nextPictureSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

engine::Vector2 towards(PuzzleSide side, engine::Vector2 size) {
    switch (side) {
    case PuzzleSide::Top:
        return {0, size.y};
    case PuzzleSide::Bottom:
        return {0, -size.y};
    case PuzzleSide::Left:
        return {-size.x, 0};
    case PuzzleSide::Right:
        return {size.x, 0};
    }
    return {};
}

// Indexed by the value of PuzzleSide, so the order must stay Top, Bottom, Left, Right.
constexpr std::array<std::string_view, 4> kPartNames{"top", "bottom", "left", "right"};
} // namespace

PuzzleSide opposite(PuzzleSide side) {
    switch (side) {
    case PuzzleSide::Top:
        return PuzzleSide::Bottom;
    case PuzzleSide::Bottom:
        return PuzzleSide::Top;
    case PuzzleSide::Left:
        return PuzzleSide::Right;
    case PuzzleSide::Right:
        return PuzzleSide::Left;
    }
    return side;
}

std::string Puzzle_obj::pictureName(std::string_view part) const {
    return std::string(platform::PictureSprites::prefix) + pictureStem_ + std::string(part);
}

void Puzzle_obj::start() {
    if (Settings* settings = Settings::Instance()) IsPovorot_puzzle = settings->GetPovorot();
    // The serial is drawn once per started piece, so pieces of equal name still get separate
    // pictures. The stem must be set before showPicture, which builds its names from it.
    pictureStem_ = "jigsaw/" + std::to_string(nextPictureSerial()) + "/" + gameObject().name() + "/";
    if (SR && Sp && Alpha) showPicture(*SR, Sp, *Alpha, "main", {});
    const engine::Vector2 half = Sp.worldSize() / 2;
    for (PuzzleSide side : puzzleSides) {
        PuzzleKnob& knob = Out[at(side)];
        if (!knob.Sr) continue;
        // A renderer without a picture would show as a plain box.
        knob.Sr->setEnabled(knob.Sp && knob.Alpha);
        if (knob.Sp && knob.Alpha)
            showPicture(*knob.Sr, knob.Sp, *knob.Alpha, kPartNames[at(side)], towards(side, half));
    }
    UpdPoints();
}

void Puzzle_obj::showPicture(engine::SpriteRenderer& sr, const PuzzleSprite& sp,
                             const platform::Screenshot& alpha, std::string_view part,
                             engine::Vector2 anchor) {
    const std::string name = pictureName(part);
    // Pieces are cut on pixel edges; point sampling keeps their outlines crisp.
    device::pictures().put(name, jigsaw::shownThrough(sp, alpha),
                           platform::PictureSprites::Filter::Point);
    sr.setSprite(name);
    const engine::Vector2 size = sp.worldSize();
    sr.setSize(size);
    // The renderer draws centred on its object: the pivot sits on the anchor.
    if (&sr.gameObject() != &gameObject())
        sr.transform().setLocalPosition(
            {anchor.x + (0.5f - sp.pivot.x) * size.x, anchor.y + (0.5f - sp.pivot.y) * size.y, 0});
}

void Puzzle_obj::onDestroy() {
    removePictures();
}

void Puzzle_obj::removePictures() {
    if (pictureStem_.empty()) return;
    device::pictures().remove(pictureName("main"));
    for (std::string_view part : kPartNames)
        device::pictures().remove(pictureName(part));
}

void Puzzle_obj::update() {
    if (Field && Field->IsPause) return;
    const engine::Input& input = world().input();
    if (jigsaw::pressed(input)) {
        // A second press within max_delta_time asks for a turn: presses at 1.0 and 1.2 s do, a
        // next one at 1.6 s does not. The press can be anywhere; isDown decides below whether this
        // piece turns.
        if (joinedNowhere()) {
            isPovorot = engine::Time::time() - old_time <= max_delta_time;
            old_time = engine::Time::time();
        }
        // With these marks left set from the last release, SetPos would neither move this piece
        // nor revisit its sides.
        isSetNewPos = false;
        isSetNewPosSide = {};
    }
    const bool release = jigsaw::released(input);
    // Handled before the drag, so a piece let go in this frame joins from where it stood.
    if (isDown && release) {
        isDown = false;
        isSetMove = false;
        if (Field) Field->NotMove();
        UpdJoin();
        SetNewPos(transform().position());
    } else if (release) {
        isSetMove = false;
        SetNewPos(transform().position());
    }
    if (isDown) {
        if (isPovorot) {
            if (joinedNowhere() && IsPovorot_puzzle) transform().setRotationZ(transform().rotationZ() - 90);
            isPovorot = false;
            isSetMove = false;
            if (Field) Field->YesMove();
        } else {
            // Grabbed at x 5 while standing at 4, the offset is -1; with the pointer at 7 the
            // piece goes to 7 - 1.5 - 1 = 4.5.
            const engine::Vector3 pointer = jigsaw::pointerWorld(input);
            transform().setPosition({pointer.x - dragShift + delta_mousPos.x, pointer.y + delta_mousPos.y,
                                     transform().position().z});
        }
    }
    UpdPoints();
}

// The box covers the body without its knobs and dates from the last UpdPoints. Its edges count as
// hits, and isSetMove blocks another pick-up until a release or a turn clears it.
void Puzzle_obj::Upd(engine::Vector3 pos_v3) {
    if (isSetMove) return;
    if (pos_v3.x < pMin.x || pos_v3.x > pMax.x || pos_v3.y < pMin.y || pos_v3.y > pMax.y) return;
    SetDeltaMouse(pos_v3);
    if (Field) Field->AddMovePuzzle(*this);
}

// Each piece keeps its own offset to the same pointer position, which preserves the group's layout
// during the drag.
void Puzzle_obj::SetDeltaMouse(engine::Vector3 pos_v3) {
    if (isSetMove) return;
    isSetMove = true;
    delta_mousPos = (transform().position() - pos_v3).xy();
    for (PuzzleSide side : puzzleSides)
        if (HasPz[at(side)] && Pz[at(side)]) Pz[at(side)]->SetDeltaMouse(pos_v3);
}

void Puzzle_obj::SetMove() {
    if (isDown) return;
    isDown = true;
    for (PuzzleSide side : puzzleSides)
        if (HasPz[at(side)] && Pz[at(side)]) Pz[at(side)]->SetMove();
}

void Puzzle_obj::setOwnOrder(int order) {
    if (SR) SR->setSortingOrder(order);
    for (PuzzleKnob& knob : Out)
        if (knob.Sr) knob.Sr->setSortingOrder(order);
}

// The order itself marks visited pieces: a neighbour already at id_sort is not walked through
// again. One without a renderer is passed over, since it could not carry the mark.
void Puzzle_obj::SetOrderId(int id_sort) {
    setOwnOrder(id_sort);
    for (PuzzleSide side : puzzleSides) {
        Puzzle_obj* other = Pz[at(side)].get();
        if (HasPz[at(side)] && other && other->SR && other->SR->sortingOrder() != id_sort)
            other->SetOrderId(id_sort);
    }
}

void Puzzle_obj::UpdPoints() {
    const engine::Vector2 half = Sp.worldSize() / 2;
    const engine::Vector3 p = transform().position();
    pMin = {p.x - half.x, p.y - half.y, p.z};
    pMax = {p.x + half.x, p.y + half.y, p.z};
}

// fmod keeps the sign, so negative angles are lifted first: -30 becomes 330 and is upright, being
// at least 315, while -90 becomes 270 and is not.
bool Puzzle_obj::upright() const {
    float angle = std::fmod(transform().rotationZ(), 360.0f);
    if (angle < 0) angle += 360;
    return angle <= uprightDegrees || angle >= 360 - uprightDegrees;
}

bool Puzzle_obj::joinedNowhere() const {
    for (bool joined : HasPz)
        if (joined) return false;
    return true;
}

// For a 2 x 2 piece centred on the origin, a Top neighbour fits when its lower edge lies between
// 0.6 and 1.4 and its centre x between -0.4 and 0.4.
bool Puzzle_obj::closeTo(const Puzzle_obj& other, PuzzleSide side) const {
    const float ty = joinTolerance * (pMax.y - pMin.y), tx = joinTolerance * (pMax.x - pMin.x);
    const float cx = (pMin.x + pMax.x) / 2, cy = (pMin.y + pMax.y) / 2;
    const float ox = (other.pMin.x + other.pMax.x) / 2, oy = (other.pMin.y + other.pMax.y) / 2;
    auto within = [](float value, float middle, float tolerance) {
        return value >= middle - tolerance && value <= middle + tolerance;
    };
    switch (side) {
    case PuzzleSide::Top:
        return within(other.pMin.y, pMax.y, ty) && within(ox, cx, tx);
    case PuzzleSide::Bottom:
        return within(other.pMax.y, pMin.y, ty) && within(ox, cx, tx);
    case PuzzleSide::Left:
        return within(oy, cy, ty) && within(other.pMax.x, pMin.x, tx);
    case PuzzleSide::Right:
        return within(oy, cy, ty) && within(other.pMin.x, pMax.x, tx);
    }
    return false;
}

// The link is written on both pieces, because the group walks read each piece's own HasPz. SetPos
// runs even when nothing new joined, so an existing group is lined up again.
void Puzzle_obj::UpdJoin() {
    if (upright()) {
        const int order = SR ? SR->sortingOrder() : 0;
        for (PuzzleSide side : puzzleSides) {
            Puzzle_obj* other = Pz[at(side)].get();
            if (HasPz[at(side)] || !other || !other->upright() || !closeTo(*other, side)) continue;
            HasPz[at(side)] = true;
            other->HasPz[at(opposite(side))] = true;
            other->setOwnOrder(order);
            puzzleJoinCalled(side);
        }
    }
    SetPos(transform().position());
}

void Puzzle_obj::puzzleJoinCalled(PuzzleSide side) {
    engine::GameObject* fx = world().find("puzzleFx");
    if (!fx) return;
    const engine::Vector2 shift = towards(side, {dragShift, dragShift});
    fx->transform().setPosition(transform().position() + engine::Vector3{shift.x, shift.y, 0});
    fx->setActive(true);
    if (auto* particles = fx->getComponentInChildren<engine::ParticleSystem>()) particles->play();
    if (auto* sound = fx->getComponentInChildren<platform::AudioSourceComponent>()) sound->play();
}

// Moves a piece once per press, then places its joined neighbours one full size away: a 2 x 2
// piece centred at (3, 1) puts its Right neighbour at (5, 1). A piece already placed stays put but
// still walks sides joined since, as each side has its own mark.
void Puzzle_obj::SetPos(engine::Vector3 new_pos) {
    if (!isSetNewPos) {
        transform().setPosition(new_pos);
        isSetNewPos = true;
        UpdPoints();
    }
    const engine::Vector2 size{pMax.x - pMin.x, pMax.y - pMin.y};
    const engine::Vector2 centre{(pMin.x + pMax.x) / 2, (pMin.y + pMax.y) / 2};
    for (PuzzleSide side : puzzleSides) {
        Puzzle_obj* other = Pz[at(side)].get();
        if (!HasPz[at(side)] || !other || isSetNewPosSide[at(side)]) continue;
        isSetNewPosSide[at(side)] = true;
        const engine::Vector2 to = centre + towards(side, size);
        other->SetPos({to.x, to.y, 0});
    }
}

void Puzzle_obj::SetNewPos(engine::Vector3 new_pos) {
    transform().setPosition(new_pos);
}

// A border side has no neighbour and must stay unjoined, so the two values have to agree on each
// side.
bool Puzzle_obj::HasAllJoin() const {
    for (PuzzleSide side : puzzleSides)
        if (HasPz[at(side)] != static_cast<bool>(Pz[at(side)])) return false;
    return true;
}

} // namespace paw
