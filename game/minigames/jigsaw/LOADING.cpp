#include "game/minigames/jigsaw/LOADING.hpp"

#include "engine/ui/Image.hpp"

#include <cmath>

namespace paw {

namespace {
constexpr float kQuarter = 25;
} // namespace

void LOADING::start() {
    show();
}

void LOADING::SetPrc(float p) {
    prc = p;
    show();
}

void LOADING::show() {
    const bool full = prc < 0 || prc >= fullAt;
    // The segment filling now; those before it are full, those after it empty.
    const int filling = full ? static_cast<int>(L.size()) : static_cast<int>(prc / kQuarter);
    for (int i = 0; i < static_cast<int>(L.size()); ++i) {
        engine::Image* image = L[static_cast<size_t>(i)].get();
        if (!image) continue;
        const float opacity = i < filling ? 1 : i == filling ? std::fmod(prc, kQuarter) / kQuarter : 0;
        engine::Color c = image->color();
        c.a = opacity;
        image->setColor(c);
    }
}

} // namespace paw
