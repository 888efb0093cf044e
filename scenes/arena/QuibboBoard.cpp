/*
 * Puts the round's standings in one column of outlined text at the top right and leaves pointers
 * to the texts in the round, which can then fill them in. It needs wiring.round and wiring.canvas
 * set beforehand; buildMenu provides the canvas.
 */
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "scenes/arena/QuibboParts.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include <string>

namespace paw::scenes::arena {

namespace {
using engine::Vector2;

constexpr Vector2 kTopRight{1, 1};
// A column at the right, below the room buttons.
constexpr Vector2 kRowSize{420, 56};
constexpr float kColumnX = -230, kWeightY = -520, kRowGap = 60;
constexpr int kWeightFont = 48, kRowFont = 38;

engine::Text& line(engine::World& world, std::string name, engine::Transform& canvas, float y, int font) {
    engine::Text& text = ui::outlined(
        ui::label(world, std::move(name), canvas, kRowSize, {kColumnX, y}, ui::kPaperColor, font));
    pinned(text.gameObject(), kTopRight);
    return text;
}
} // namespace

void buildBoard(engine::World& world, ArenaWiring& wiring) {
    GameLogicMultiplayer& round = *wiring.round;
    engine::Transform& canvas = *wiring.canvas;
    round.yourWeight = &line(world, "YourWeight", canvas, kWeightY, kWeightFont);
    round.playersAmountTxt = &line(world, "PlayersAmountTxt", canvas, kWeightY - kRowGap, kWeightFont);
    // The two larger texts take the first two places of the column, so row i goes to place i + 2:
    // topPlayer1 lies at -520 - 60 * 2 = -640, topPlayer2 at -700.
    for (size_t i = 0; i < GameLogicMultiplayer::boardRows; ++i)
        round.topPlayers[i] = &line(world, "topPlayer" + std::to_string(i + 1), canvas,
                                    kWeightY - kRowGap * static_cast<float>(i + 2), kRowFont);
}

} // namespace paw::scenes::arena
