#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw {

class textInfoShow;
class watchAnAdWithReward;

// The Quibbo game's menu, on "CanvasUI".
class ManuUIlogic : public engine::Component {
public:
    static constexpr std::string_view objectName = "CanvasUI";

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> gameMenu, RestartSetBtn, PlayGameBtn, musicOnOffImg;
    engine::Ref<textInfoShow> textInfoShowS;
    engine::Ref<watchAnAdWithReward> watchAnAdWithRewardS;

    int coinHolderForDoubleReward = 0;
    int countCoinsPickedUp = 0;

    // TODO(arena): not built yet
    void goBackHome();
    // TODO(arena): not built yet
    void hidePlayNewRoomButtons(bool on);
    // TODO(arena): not built yet
    void hideGameMenu();
    // TODO(arena): not built yet
    void openMenuAfterEatenA(float delay);
    // TODO(arena): not built yet
    void showText(std::string text, int animation, int loopAnimation, int sfxShow, int txtColorFace,
                  int txtColorOut, std::string extra, float animationSpeed, float readTextPauseSpeedFactor,
                  engine::Vector3 at, bool showBackground);
    // TODO(arena): not built yet
    void showAdRandomDelay(float delay);
    // TODO(arena): not built yet
    void hideRewardAdWindow();
    // TODO(arena): not built yet
    void onItemShowGridSelectScript(int /*grid*/) {}
    // TODO(arena): not built yet
    int getCoinHolderForDoubleReward() const {
        return coinHolderForDoubleReward == 0 ? 1 : coinHolderForDoubleReward;
    }
    // TODO(arena): not built yet
    void updateCoinsFromReturnInfoComplete() {}
    // TODO(arena): not built yet
    bool getIsMusicON() const { return !musicOnOffImg || !musicOnOffImg->activeSelf(); }
    // TODO(arena): not built yet
    bool setMusicOnOffImg();
    // TODO(arena): not built yet
    void setTextCoins() { ++countCoinsPickedUp; }
    // TODO(arena): not built yet
    void setTextXp(int /*amount*/) {}
    // TODO(arena): not built yet
    void onResetCoins() {}
    // TODO(arena): not built yet
    void onPlayerEatenSaveCoins();
};

} // namespace paw
