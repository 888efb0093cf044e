/*
 * Answers questions about a course from its lists alone, without changing it.
 */
#include "scenes/vehicle/Course.hpp"

#include <algorithm>

namespace paw::scenes::vehicle {

int Course::coins() const {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const PiecePlace& p) {
        return p.piece == Piece::Coin || p.piece == Piece::HiddenCoin;
    }));
}

Course Course::withoutCreatures() const {
    Course bare = *this;
    // Compares by declaration order, so scenery and pickups must stay declared before Chicken in
    // Piece.
    std::erase_if(bare.pieces, [](const PiecePlace& p) { return p.piece >= Piece::Chicken; });
    return bare;
}

float Course::groundAt(float x) const {
    const auto& chain = ground.front();
    for (size_t i = 1; i < chain.size(); ++i) {
        const engine::Vector2 a = chain[i - 1], b = chain[i];
        // Upright walls have equal x and are skipped, which avoids dividing by zero. Between (10,
        // 0) and (25, 1.5), x = 20 gives 0 + 1.5 * 10 / 15 = 1. An x outside the chain falls
        // through to 0. The chain list must not be empty.
        if (a.x < b.x && x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return 0;
}

} // namespace paw::scenes::vehicle
