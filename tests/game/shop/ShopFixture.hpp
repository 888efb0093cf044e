/*
 * Gives shop tests a player already in the home, plus short accessors to the live shelf, store,
 * counter and popups. Accessors look their object up on each call and dereference it unchecked, so
 * they are valid only after SetUp has reached the home. Stock and tutorial state are static and
 * shared with the game code, so setting them here takes effect there directly.
 */
#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/effects/textInfoWorldShow.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioService.hpp"

#include <string>
#include <string_view>

namespace paw::test {

// A returning player in the home with the shelf, the store and the coin counter built.
struct ShopFixture : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
    }
    // The flag is static and outlives the fixture; left on by tutorialAt, it would carry into the
    // next test.
    void TearDown() override { DogPlayLogic::tutorialRunning = false; }

    ReturnInfo& info() { return *ReturnInfo::Instance(); }
    SelectItemsLogic& shelf() {
        return *world().find(SelectItemsLogic::objectName)->getComponent<SelectItemsLogic>();
    }
    StoreGeneralLogic& store() { return *world().find("BuyItemsGeneral")->getComponent<StoreGeneralLogic>(); }
    coinAnimateGetCoinsLogic& counter() {
        return *world().find("/CanvasCoins/CoinsAnimate")->getComponent<coinAnimateGetCoinsLogic>();
    }
    void stock(ReturnInfo::IntIntMap items) { ReturnInfo::itemsDictionary = std::move(items); }
    // Sets an absolute balance by adding the difference: from 1000, coins(100) adds -900.
    void coins(int n) { info().coinHandler("+", n - info().getCoinNumber()); }
    // Returned by reference so that tutorialAt can write the step as well as read it.
    int& tutorialStep() { return lerpingGlobal::Instance()->zaruScriptGet().startTutorialGet().position; }
    void tutorialAt(int step) {
        DogPlayLogic::tutorialRunning = true;
        tutorialStep() = step;
    }
    // Counts over the mixer's whole history, so a test for one new sound must compare the numbers
    // before and after.
    size_t playsOf(std::string_view clip) {
        size_t n = 0;
        for (const auto& play : game.device().audio->mixer().history())
            n += play.clip == clip;
        return n;
    }
    std::string floatingText() {
        // No popup yields an empty string, so a missing message fails a text comparison instead of
        // dereferencing null.
        engine::GameObject* popup = lerpingGlobal::Instance()->textShowFabOnceObject.get();
        return popup ? popup->getComponent<textInfoShow>()->textHolder->text() : std::string();
    }
    std::string worldFloatingText() {
        engine::GameObject* popup = lerpingGlobal::Instance()->textShowWorldFabOnceObject.get();
        return popup ? popup->getComponent<textInfoWorldShow>()->textHolder->text() : std::string();
    }
    // Looks at the text's own flag only; an inactive parent does not make this false.
    static bool shown(const engine::Ref<engine::Text>& text) { return text->gameObject().activeSelf(); }
    std::string sprite() { return shelf().itemImage->sprite(); }
};

} // namespace paw::test
