/*
 * Hides a video behind a cover image until it is ready, then lets the cover's animator uncover it.
 * If the video fails, a message window opens instead.
 */
#include "game/core/flow/onStartVideoShow.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

void onStartVideoShow::awake() {
    if (auto* cover = getComponent<engine::Image>()) cover->setEnabled(true);
}

void onStartVideoShow::transitionOnVideoPrepared() {
    // The mesh is switched on before the animator, so there is something behind the cover when it
    // starts to open.
    if (backgroundMeshVideo) backgroundMeshVideo->setActive(true);
    // Its animation reveals the video.
    if (auto* animator = getComponent<engine::Animator>()) animator->setEnabled(true);
}

void onStartVideoShow::onVideoErrorShowMessage() {
    // The window opens before the texts are looked up, so the player sees it even without a hub.
    if (popUpWindow) popUpWindow->setActive(true);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (setText && hub && hub->languagechangeclass)
        setText->setText(hub->languagechangeclass->doggoError(ReturnInfo::getLanguageInfo));
}

} // namespace paw
