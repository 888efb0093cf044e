/*
 * Shows the game's notices: windows already in the scene, floating warnings and coin amounts, the
 * coin counter and interstitial ads. Windows are found by object name, while texts go through the
 * shared lerpingGlobal in the player's language. The scene object, effects, language class or ad
 * network a notice needs may be absent, and that part is then skipped quietly.
 */
#include "engine/objects/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/device/DeviceInfo.hpp"

#include <string>
#include <utility>

namespace paw {

namespace {

// The scene holds each window as the first child of an object found by name.
void showFirstChildOf(engine::World& world, std::string_view objectName) {
    engine::GameObject* holder = world.find(objectName);
    // A holder that is missing or has no children means no window and no report, so renaming the
    // object in the scene silently stops its notice.
    if (!holder || holder->childCount() == 0) return;
    holder->child(0).setActive(true);
}

// A warning in red and white, in the middle of the screen.
void showWarningText(std::string text) {
    if (lerpingGlobal* effects = lerpingGlobal::Instance())
        effects->showText(std::move(text), 3, 13, 0.7f, 1.5f, 2, 1, 5, "", {0, 0, 0}, false, 0, 1.5f);
}

// An amount of 50 gives "+50 " followed by the translated word. Without a language class the word
// is empty and the text ends after the space.
std::string coinAmountText(ReturnInfo& hub, int amount) {
    const std::string word = hub.languagechangeclass
                                 ? std::string(hub.languagechangeclass->coinsTranslate(hub.returnLanguage()))
                                 : std::string();
    return "+" + std::to_string(amount) + " " + word;
}

constexpr engine::Vector3 kCoinTextWorldPlace{-12.5f, 8, 0};
constexpr float kBuyMoreCoinsDelay = 1.0f;
constexpr float kFailVolume = 0.7f;

} // namespace

// Any state other than NotReachable counts as connected; no server is contacted to confirm it.
bool ReturnInfo::checkForInternet() {
    return device::info().internetReachability() != platform::InternetReachability::NotReachable;
}

// True means landscape; a square screen counts as portrait.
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

// Sound and warning come at once, and the window follows a second later, leaving the text time to
// be seen. The window is scheduled even if the effects or the language class are missing.
void ReturnInfo::showBuyMoreCoinsMain() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx("Fail", kFailVolume);
    if (languageClassExtra)
        showWarningText(std::string(languageClassExtra->dontHaveEnoughCoins(returnLanguage())));
    // Calls close together open the window once.
    cancelInvoke("showWindowBuyMoreCoins");
    // The name has to match the one given to cancelInvoke, or repeated calls would pile up. Each
    // new call drops the waiting one, so the second is counted from the latest call.
    invoke("showWindowBuyMoreCoins", kBuyMoreCoinsDelay, [this] { showWindowBuyMoreCoins(); });
}

void ReturnInfo::showWatchTheAdTillEnd() {
    if (languageClassExtra)
        showWarningText(std::string(languageClassExtra->watchAddTillEnd(returnLanguage())));
}

// Uses a fixed place in world coordinates; showCoinAmountToCanvas shows the same text and style at
// a place the caller chooses.
void ReturnInfo::showCoinAmountTxt(int amount) {
    if (lerpingGlobal* effects = lerpingGlobal::Instance())
        effects->showTextWorldPos(coinAmountText(*this, amount), 1, 10, 1.5f, 0.7f, 2, 7, 4, "",
                                  kCoinTextWorldPlace, false, 0, 0.8f);
}

void ReturnInfo::showCoinAmountToCanvas(int amount, float pos_x, float pos_y, float pos_z) {
    if (lerpingGlobal* effects = lerpingGlobal::Instance())
        effects->showText(coinAmountText(*this, amount), 1, 10, 1.5f, 0.7f, 2, 7, 4, "",
                          {pos_x, pos_y, pos_z}, false, 0, 0.8f);
}

// Only redraws the counter and leaves the balance alone. In a scene without the counter object or
// its component it does nothing.
void ReturnInfo::updateCoinsInMainActivity() {
    engine::GameObject* counter = world().find("/CanvasCoins/CoinsAnimate");
    if (!counter) return;
    if (auto* coins = counter->getComponent<coinAnimateGetCoinsLogic>()) coins->setCoinsTextSimple();
}

// Returns nothing, so a caller can't tell from here whether an ad was shown.
void ReturnInfo::showInterstitialAd(const std::string& placement, bool onlyShowIfLoaded) {
    if (AdsNetwork::instance) AdsNetwork::instance->showInterstitialAd(placement, onlyShowIfLoaded);
}

} // namespace paw
