/*
 * Takes an apparel card from a tap to a worn article. update turns a press and release into
 * onClickItemBuy, which rereads the lock and the balance from the hub and then either buys or
 * toggles the article; a sale comes in through onClickSalesItemBuy with its own price and number.
 * Buying only unlocks, so wearing the article takes another click. What is worn shows in the
 * active flags of the models and is passed to the hub as a slot and a number.
 */
#include "game/shop/apparel/ItemBuyWithCoins.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/UiRaycaster.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
// Accepts null, so callers can pass a reference that was left unset.
void shown(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

void play(const engine::Ref<platform::AudioSourceComponent>& source) {
    if (source) source->play();
}

ReturnInfo* hub() {
    return ReturnInfo::Instance();
}

int balance() {
    return hub() ? hub()->getCoinNumber() : 0;
}
} // namespace

// Card numbers run on through the slots, 1 to 5, 6 to 10 and 11 to 21, and each slot counts from 1
// again: 7 gives 2, 20 gives 10 and 21 gives 11.
int ItemBuyWithCoins::savedNumber(int item) {
    if (item <= 5) return item;
    if (item <= 10) return item - 5;
    if (item <= 20) return item - 10;
    return 11;
}

engine::GameObject* ItemBuyWithCoins::model(engine::GameObject* holder, bool underFirstChild, int saved) {
    if (!holder) return nullptr;
    engine::Transform* models = &holder->transform();
    if (underFirstChild) models = models->getChild(0);
    // Saved numbers start at 1 and children at 0, so number 3 is child 2. The number must be at
    // least 1, since 0 would wrap to the largest size_t.
    engine::Transform* m = models ? models->getChild(static_cast<size_t>(saved - 1)) : nullptr;
    return m ? &m->gameObject() : nullptr;
}

int ItemBuyWithCoins::getPriceForItem() const {
    return ReturnInfo::getPetItemPrices(itemNumber);
}

void ItemBuyWithCoins::start() {
    // Sets the full price, so a price given through setPriceForItemSale before start has run is
    // overwritten here.
    priceForThisItem = getPriceForItem();
    LanguageGet = ReturnInfo::getLanguageInfo;
    isUnlocked = hub() && hub()->getItemUnlocked(itemNumber);
    coins = balance();
    if (setItemTextPrice) setItemTextPrice->setText(std::to_string(priceForThisItem));
    if (isUnlocked) onUnlockedLogic();
}

float ItemBuyWithCoins::pointerWorldX() {
    const engine::Vector2 at = engine::World::current().input().mousePosition();
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the x stays in screen units, and tapSlack is then measured in those.
    return camera ? camera->screenToWorldPoint({at.x, at.y, 0}).x : at.x;
}

bool ItemBuyWithCoins::pressedOnThisCard() const {
    engine::GameObject* hit = engine::UiRaycaster::topmostAt(world(), world().input().mousePosition());
    // Only this card answers its own press, not every card of the list.
    return hit == &gameObject() && hit->compareTag(cardTag);
}

void ItemBuyWithCoins::update() {
    const engine::Input& input = world().input();
    if (input.getMouseButtonDown(0) && pressedOnThisCard()) {
        onDown = true;
        onDownX = pointerWorldX();
    }
    if (!input.getMouseButtonUp(0)) return;
    const float x = pointerWorldX();
    // Only sideways movement counts: a press at 10 released between 8 and 12 is a tap, one
    // released at 12.5 is a scroll. The press is forgotten then, so a later release can't complete
    // it.
    if (x < onDownX - tapSlack || x > onDownX + tapSlack) {
        onDown = false;
        return;
    }
    // Every card sees every release; only the one that took the press goes on.
    if (!onDown) return;
    onDown = false;
    onClickItemBuy();
}

void ItemBuyWithCoins::onClickItemBuy() {
    play(audioSound);
    // Read again at each click, because purchases on other cards may have changed the balance
    // since start.
    isUnlocked = hub() && hub()->getItemUnlocked(itemNumber);
    coins = balance();
    if (isUnlocked)
        activateItemLogic();
    else
        buy(priceForThisItem, itemNumber, false);
    clickCard();
}

// The lock test and the purchase use itemPass, but activateItemLogic works from the card's own
// itemNumber and apperalNumber, so those must describe the same item.
void ItemBuyWithCoins::onClickSalesItemBuy(int itemSalePrice, int itemPass) {
    play(audioSound);
    isUnlocked = hub() && hub()->getItemUnlocked(itemPass);
    coins = balance();
    if (isUnlocked)
        activateItemLogic();
    else
        buy(itemSalePrice, itemPass, true);
    clickCard();
}

void ItemBuyWithCoins::clickCard() {
    if (engine::Transform* parent = transform().parent())
        if (auto* animator = parent->getComponent<engine::Animator>()) animator->setTrigger("click");
}

void ItemBuyWithCoins::buy(int price, int item, bool sale) {
    ReturnInfo* info = hub();
    if (!info) return;
    // Compares the balance its caller has just read into coins. Exactly the price is enough; with
    // less, nothing is charged and the offer of more coins opens instead.
    if (coins < price) {
        info->showBuyMoreCoinsMain();
        if (lerpingGlobal* effects = lerpingGlobal::Instance(); effects && info->languagechangeclass) {
            zaruTalksMain& zaru = effects->zaruScriptGet();
            zaru.callOnShowBuycoinsZaruGoLeft();
            zaru.zaruSaySomething(std::string(info->languagechangeclass->owlCoinsRandomSay(LanguageGet)),
                                  false);
        }
        return;
    }
    // Has to run before coinHandler, because it subtracts the price from the balance itself: 500
    // coins and a price of 200 show 300, but called after the charge it would show 100.
    setMoneyWhenBought();
    play(unlockSfx);
    onUnlockedLogicNew();
    info->coinHandler("-", price);
    if (coinAnimateGetCoinsLogicS) {
        // Both calls read the balance, so they follow the charge. A sale rewrites the counter's
        // text; a normal purchase only updates the number its next count-up starts from.
        if (sale)
            coinAnimateGetCoinsLogicS->setCoinsTextSimple();
        else
            coinAnimateGetCoinsLogicS->updateCoinAmount();
    }
    info->setItemUnlocked(item);
    shown(unlockAnimObject.get(), true);
}

void ItemBuyWithCoins::setMoneyWhenBought() {
    // Uses the card's stored price and not the one given to buy, so a reduced price gets here only
    // if it was stored on the card.
    if (setCoinsText) setCoinsText->setText(std::to_string(balance() - priceForThisItem));
}

void ItemBuyWithCoins::activateItemFromSalesDelayed(int itemNumberPass) {
    // Replaces the card's number for good, since the toggling below looks the model up by it. A
    // still locked item changes nothing else.
    itemNumber = itemNumberPass;
    isUnlocked = hub() && hub()->getItemUnlocked(itemNumber);
    if (isUnlocked) activateItemLogic();
}

void ItemBuyWithCoins::activateItemLogic() {
    if (apperalNumber == pets)
        toggleSmallPet();
    else
        toggleHatOrGlasses();
}

void ItemBuyWithCoins::toggleHatOrGlasses() {
    breed = ReturnInfo::getBreed;
    const bool second = breed == breeds::shibaInu;
    // Only these two breeds have holders for hats and glasses; for another one the method leaves
    // before it touches anything.
    if (!second && breed != breeds::borderCollie) return;
    const bool hat = apperalNumber == hats;
    engine::GameObject* holder = hat ? (second ? Apperal1_ShibaInu : Apperal1_BorderCollie).get()
                                     : (second ? Apperal2_ShibaInu : Apperal2_BorderCollie).get();
    engine::GameObject* layer = (hat ? apperal1 : apperal2).get();
    const int saved = savedNumber(itemNumber);
    engine::GameObject* article = model(holder, second, saved);
    if (!article) return;
    // Must be read before clearSlot hides every model of the slot; read afterwards it would be
    // false each time, and a worn article could never be taken off.
    const bool worn = article->activeSelf();
    clearSlot(hat ? hats : glasses);
    if (worn) {
        shown(layer, false);
        shown(article, false);
        return;
    }
    closeShop();
    shown(WhiteDogTrans.get(), true);
    if (apperal1Animator) apperal1Animator->setTrigger("start");
    invoke("makeOverDoggo", makeOverDelay, [this] { makeOverDoggo(); });
    shown(layer, true);
    shown(holder, true);
    shown(article, true);
    // Comes after clearSlot, which saved 0 for the slot. Putting an article on replaces that 0,
    // while taking one off returned earlier and leaves it.
    if (hub()) hub()->apperalSetItem(apperalNumber, saved);
}

void ItemBuyWithCoins::toggleSmallPet() {
    const int saved = savedNumber(itemNumber);
    engine::GameObject* article = model(PetsItems.get(), false, saved);
    if (!article) return;
    if (hub()) hub()->apperalSetItem(pets, saved);
    if (article->activeSelf()) {
        shown(article, false);
        return;
    }
    // The holder is switched on as well, because a model under an inactive holder stays hidden.
    shown(PetsItems.get(), true);
    shown(article, true);
    closeShop();
}

void ItemBuyWithCoins::clearSlot(Slot slot) {
    if (hub()) hub()->apperalSetItem(slot, 0);
    const bool hat = slot == hats;
    const int count = hat ? setDogApperalOnStart::hatCount : setDogApperalOnStart::glassesCount;
    engine::GameObject* first = (hat ? Apperal1_BorderCollie : Apperal2_BorderCollie).get();
    engine::GameObject* second = (hat ? Apperal1_ShibaInu : Apperal2_ShibaInu).get();
    // Counts down to 1 and not 0, as model takes saved numbers. The holders of both breeds are
    // cleared, so an article put on one breed doesn't reappear after a change of breed.
    for (int saved = count; saved >= 1; --saved) {
        shown(model(first, false, saved), false);
        shown(model(second, true, saved), false);
    }
}

void ItemBuyWithCoins::deActivateAllItemsHats() {
    clearSlot(hats);
}

void ItemBuyWithCoins::deActivateAllItemsGlasses() {
    clearSlot(glasses);
}

void ItemBuyWithCoins::closeShop() {
    if (!closeBtn) return;
    // Closes the shop through its button's own click event, so whatever is attached to that button
    // runs as it would for a player's press.
    if (auto* button = closeBtn->getComponent<engine::Button>()) button->onClick().invoke();
}

void ItemBuyWithCoins::makeOverDoggo() {
    if (dogPlayLogic) dogPlayLogic->changeDogApperal();
}

void ItemBuyWithCoins::setItemForSaleReady() {
    if (setItemTextPrice) shown(&setItemTextPrice->gameObject(), false);
    shown(coinsImage.get(), false);
}

void ItemBuyWithCoins::onUnlockedLogicNew() {
    if (setItemTextPrice) {
        setItemTextPrice->setEnabled(false);
        shown(&setItemTextPrice->gameObject(), false);
    }
    shown(coinsImage.get(), false);
}

void ItemBuyWithCoins::onUnlockedLogic() {
    onUnlockedLogicNew();
    shown(unlockAnimObject.get(), true);
    // For a card found unlocked at start, the unlock object shows for 2 seconds and klukica then
    // takes its place.
    invoke("setklukica", klukicaDelay, [this] { setklukica(); });
}

void ItemBuyWithCoins::setklukica() {
    shown(klukica.get(), true);
    shown(unlockAnimObject.get(), false);
}

} // namespace paw
