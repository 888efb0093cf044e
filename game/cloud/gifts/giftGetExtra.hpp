#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A little surprise for a player who keeps tapping: the fourth tap shows `animy`.
class giftGetExtra : public engine::Component {
public:
    static constexpr int tapsToShow = 4;
    int clicky = 0;
    engine::Ref<engine::GameObject> animy;

    void onTap();
};

} // namespace paw
