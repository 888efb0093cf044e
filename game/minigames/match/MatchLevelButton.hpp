#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw {

class MatchBoardView;

// A level of the map: its stars as saved, locked until the level before it is won, and a tap that
// opens it on the board when the map takes taps.
class MatchLevelButton : public engine::Component {
public:
    // ---- set in the scene ----
    int level = 1;
    engine::Ref<MatchBoardView> board;
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    engine::Ref<engine::GameObject> lockPicture;

    bool locked() const;
    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onClick();
};

} // namespace paw
