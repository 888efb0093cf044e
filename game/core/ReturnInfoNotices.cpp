/*
 * Answers small questions about the device and screen, and opens the notice windows. The window
 * methods differ only in the holder name they give to showFirstChildOf.
 */
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "game/ads/AdsNetwork.hpp"
#include "game/core/DeviceAccess.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/ReturnInfo.hpp"
#include "platform/DeviceInfo.hpp"

namespace paw {

namespace {

// The scene holds each window as the first child of an object found by name.
void showFirstChildOf(engine::World& world, std::string_view objectName) {
    engine::GameObject* holder = world.find(objectName);
    // A scene without the holder, or with an empty one, shows no window and reports nothing.
    if (!holder || holder->childCount() == 0) return;
    holder->child(0).setActive(true);
}

} // namespace

// Any state other than NotReachable counts as connected.
bool ReturnInfo::checkForInternet() {
    return device::info().internetReachability() != platform::InternetReachability::NotReachable;
}

// True for landscape; a square screen counts as portrait, so 1920x1080 gives true and 1080x1080
// false.
bool ReturnInfo::getOrientation() {
    return engine::Screen::width() > engine::Screen::height();
}

float ReturnInfo::Round(float value, int digits) {
    return engine::Mathf::round(value, digits);
}

void ReturnInfo::noInternetShow() {
    showFirstChildOf(world(), sceneObjects::noInternetFind);
}

void ReturnInfo::notSignedInShow() {
    showFirstChildOf(world(), "SignInFind");
}

void ReturnInfo::showWindowBuyMoreCoins() {
    showFirstChildOf(world(), "BuyMoreCoins");
}

// Without an AdsNetwork instance the request is dropped.
void ReturnInfo::showInterstitialAd(const std::string& placement, bool onlyShowIfLoaded) {
    if (AdsNetwork::instance) AdsNetwork::instance->showInterstitialAd(placement, onlyShowIfLoaded);
}

} // namespace paw
