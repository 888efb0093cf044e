#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The texts of the jigsaw window: the three difficulties, the all-done note, the pet-of-the-day
// invitation and its more-info panel.
class translatePuzzle : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> easyText;
    engine::Ref<engine::Text> mediumText;
    engine::Ref<engine::Text> hardText;
    engine::Ref<engine::Text> bravoFinishedAllTxt;
    engine::Ref<engine::Text> petDayTxt;
    engine::Ref<engine::Text> winXpsTxt;
    engine::Ref<engine::Text> submitYourPetTxt;
    engine::Ref<engine::Text> instagramFollow;
    engine::Ref<engine::Text> moreInfoBtnTxt;
    engine::Ref<engine::Text> moreInfoMainTxt;

    void start() override;
};

} // namespace paw
