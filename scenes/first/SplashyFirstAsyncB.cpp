#include "scenes/first/SplashyFirstAsyncB.hpp"

#include "scenes/first/AchievementsWindows.hpp"
#include "scenes/first/EffectsService.hpp"
#include "scenes/first/SceneManagerService.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetOne.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/networks/AdsNetTwo.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/RemoteValues.hpp"
#include "game/cloud/hub/CloudCheckStart.hpp"
#include "game/top/flow/LoadingSplashSceneFirst.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw::scenes {

namespace {
template <class Service> Service& service(engine::World& world, std::string name) {
    return world.createObject(std::move(name)).addComponent<Service>();
}

// The mediator over its networks. The interstitials wait switched off until the first network
// has started; the second network's object stays off until the home's switch finds it asked for.
void buildAds(engine::World& world) {
    // The first scene again: the networks of the run are there already.
    if (AdsNetwork::instance) return;
    auto& mediator = service<AdsNetwork>(world, "AdsNetwork");
    auto& one = service<AdsNetOne>(world, "AdsNetOne");
    auto& interstitial = service<AdsNetOneInterstitial>(world, "AdsNetOneInterstitial");
    interstitial.setEnabled(false);
    auto& two = service<AdsNetTwo>(world, "AdsNetTwo");
    two.gameObject().setActive(false);
    // Its own awake keeps it across scenes, but that runs only once it is switched on.
    world.dontDestroyOnLoad(two.gameObject());
    one.adsNetOneInterstitial = &interstitial;
    mediator.adsNetOne = &one;
    mediator.adsNetOneInterstitial = &interstitial;
    mediator.adsNetTwo = &two;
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
    service<CloudCheckStart>(world, "CloudCheckStart");
    buildAds(world);
    buildAchievementsWindows(service<AchievementsLogic>(world, "AchievementsLogic"));

    // Of this scene only: ends with it.
    service<LoadingSplashSceneFirst>(world, "LoadingSplashSceneFirst");
}

} // namespace paw::scenes
