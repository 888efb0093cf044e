#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;

// The window that tells which level opens a locked feature and sells it for coins before then.
class lockedFeature : public engine::Component {
public:
    static constexpr int talking = 4;
    static constexpr float handDelay = 0.5f;
    static constexpr float restartDelay = 1;

    // Set in the scene.
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<engine::Animator> animy;
    engine::Ref<engine::Text> LockedText, ReachLvlTxt, OrTxt, lvlTxt, coinsIntTxt;

    // The feature the window speaks of; -1 before it is first shown.
    int featureID = -1;
    std::string language;

    void start() override;

    void showWindowLockedFeatures(int feature);
    void onClickBuyWithCoins();
    void onClickCloseBtn();
    void showHandHelperDelayed();
};

} // namespace paw
