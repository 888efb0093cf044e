/*
 * Forwards a click to the tutorial's skip window, and ignores it when the scene flag is off or
 * lerpingGlobal has no instance.
 */
#include "game/top/flow/callInstanceCode.hpp"

#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

namespace paw {

void callInstanceCode::onClickDo() {
    if (!skipTutorialDo) return;
    if (lerpingGlobal* fx = lerpingGlobal::Instance())
        fx->zaruScriptGet().startTutorialGet().onSkipBtnShowWindow();
}

} // namespace paw
