/*
 * Acts only when the object carried between scenes holds the daily list's intent. It then scrolls
 * the map to its end over about a second and, just before the slide is over, triggers the prize
 * and the rainbow.
 */
#include "game/rewards/showOnSceneIntent.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/objects/Time.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/memories/nodeLogicNewLevel.hpp"
#include "game/memories/prizeFinalOnClick.hpp"

namespace paw {

void showOnSceneIntent::start() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried || carried->sceneIntentInt != fromDailyList) return;
    // Consumed at once, so a later start of this scene does not replay the entrance.
    carried->sceneIntentInt = 0;
    invoke("startLerping", lerpDelay, [this] { startLerping(); });
    invoke("setRainbow", rainbowDelay, [this] { setRainbow(); });
}

void showOnSceneIntent::startLerping() {
    time = engine::Time::deltaTime();
    move = true;
}

void showOnSceneIntent::update() {
    if (!move || !scrollR) return;
    // Clamping makes the last write exactly 1 before the slide stops, even when a long frame
    // overshoots. Begun at 0.45 s, it ends near 1.45 s, as the rainbow comes at 1.4 s.
    const float x = engine::Mathf::clamp01(time);
    scrollR->setNormalizedPosition({x, scrollR->normalizedPosition().y});
    time += engine::Time::deltaTime();
    if (x >= 1) move = false;
}

void showOnSceneIntent::setRainbow() {
    if (prizefinalScript) prizefinalScript->onClickPrizeFinalDo();
    if (nodeLogicNewLevelS) nodeLogicNewLevelS->OnFinalPrizeClickTuk();
    if (ControllerRainbow) ControllerRainbow->setActive(true);
}

void showOnSceneIntent::changePosition() {
    if (scrollR) scrollR->setNormalizedPosition({1, scrollR->normalizedPosition().y});
}

} // namespace paw
