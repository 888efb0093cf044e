#pragma once

#include "game/core/effects/textPopupBase.hpp"

#include <string>

namespace paw::engine {
class Image;
}

namespace paw {

// A floating text on a UI canvas: a one-off popup of the effects service, or a placed one that shows
// any number of copies of its first child.
class textInfoShow : public textPopupBase {
public:
    engine::Ref<engine::Text> extraText;          // set in the scene
    engine::Ref<engine::GameObject> backing_NOFF; // set in the scene
    engine::Ref<engine::Image> backingMainImg;    // set in the scene
    // Builds what the first child holds: the copies of showText are made from it.
    engine::Prefab textCopyFab; // set in the scene

    // Each call adds a copy under this object; destroyOnEnd has no effect.
    void showText(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                  float readTextPauseSpeedFactor, int sfxShow, int txtColorFace, int txtColorOut,
                  std::string extraPass, engine::Vector3 position, bool backingShow, bool destroyOnEnd);
    // Animates this object once and removes it at the end.
    void showTextOnce(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                      float readTextPauseSpeedFactor, int sfxShow, int txtColorFace, int txtColorOut,
                      std::string extraPass, engine::Vector3 position, bool backingShow, int txtMaxSize,
                      float scale);
    // As showTextOnce, at the screen point of a world point on a 1280 x 720 reference canvas.
    void showTextWorldPosition(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                               float readTextPauseSpeedFactor, int sfxShow, int txtColorFace, int txtColorOut,
                               std::string extraPass, engine::Vector3 position, bool backingShow,
                               int txtMaxSize, float scale);

private:
    Look style(std::string textSet, int animation, int loopAnimation, int txtColorFace, int txtColorOut,
               const std::string& extraPass, bool backingShow, int txtMaxSize);
    void showOnce(Look look, float animationSpeed, float readTextPauseSpeedFactor, int sfxShow,
                  engine::Vector3 localPosition, float scale);
};

} // namespace paw
