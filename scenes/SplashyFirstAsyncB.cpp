/*
 * Builds the scene that creates the state hub, the object that saves between scenes and the global
 * effects service.
 */
#include "scenes/SplashyFirstAsyncB.hpp"

#include "scenes/EffectsService.hpp"

#include "engine/World.hpp"
#include "game/core/BetweenScenesSave.hpp"
#include "game/core/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw::scenes {

// The persistent services arrive with the state hub.
void buildSplashyFirstAsyncB(engine::World& world) {
    engine::GameObject& hubObject = world.createObject("ReturnInfo");
    auto& hub = hubObject.addComponent<ReturnInfo>();
    // Both language components sit on the hub's own object, and the hub keeps plain pointers to
    // them, so they must not be removed while it is in use.
    hub.languagechangeclass = &hubObject.addComponent<LanguageChangeClass>();
    hub.languageClassExtra = &hubObject.addComponent<LanguageClassExtra>();

    world.createObject("BetweenScenesSave").addComponent<BetweenScenesSave>();
    buildLerpingGlobal(world);
}

} // namespace paw::scenes
