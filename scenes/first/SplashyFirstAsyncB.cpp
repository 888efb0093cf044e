#include "scenes/first/SplashyFirstAsyncB.hpp"

#include "scenes/first/EffectsService.hpp"
#include "scenes/first/SceneManagerService.hpp"

#include "engine/World.hpp"
#include "game/ads/AdsNetOne.hpp"
#include "game/ads/AdsNetOneInterstitial.hpp"
#include "game/ads/AdsNetTwo.hpp"
#include "game/ads/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/RemoteValues.hpp"
#include "game/core/flow/LoadingSplashSceneFirst.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw::scenes {

namespace {
template <class Service> void service(engine::World& world, std::string name) {
    world.createObject(std::move(name)).addComponent<Service>();
}
} // namespace

// The persistent services, each on its own object; the cloud hub comes after the scene manager,
// since its start-up answer may arrive at once and ask for the splash.
void buildSplashyFirstAsyncB(engine::World& world) {
    engine::GameObject& hubObject = world.createObject("ReturnInfo");
    auto& hub = hubObject.addComponent<ReturnInfo>();
    hub.languagechangeclass = &hubObject.addComponent<LanguageChangeClass>();
    hub.languageClassExtra = &hubObject.addComponent<LanguageClassExtra>();

    service<BetweenScenesSave>(world, "BetweenScenesSave");
    buildLerpingGlobal(world);
    service<SingletonClassLifecycle>(world, "SingletonClassLifecycle");
    buildGameManager(world);
    service<CloudGet>(world, "CloudGet");
    service<RemoteValues>(world, "RemoteValues");
    service<AdsNetwork>(world, "AdsNetwork");
    service<AdsNetOne>(world, "AdsNetOne");
    service<AdsNetOneInterstitial>(world, "AdsNetOneInterstitial");
    service<AdsNetTwo>(world, "AdsNetTwo");
    service<AchievementsLogic>(world, "AchievementsLogic");

    // Of this scene only: ends with it.
    service<LoadingSplashSceneFirst>(world, "LoadingSplashSceneFirst");
}

} // namespace paw::scenes
