/*
 * Fills the shop window with 21 apparel cards sold for coins and returns the wiring that can make
 * more of them. buildHomeApparelShop() gathers what the cards share, such as the coin logic, the
 * pet's dressing and the white veil, and card() turns an item number into a prefab that builds the
 * card and hands those pieces to its ItemBuyWithCoins. The sale makes its copies from the returned
 * wiring. The shop window and the switcher's dressing have to exist first, or nothing is built.
 */
#include "scenes/home/shop/HomeApparelShop.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/pet/ApparelPictures.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/apparel/ItemBuyWithCoins.hpp"
#include "game/shop/apparel/setTextAmount.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <optional>
#include <string>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kCards = 21;
constexpr int kColumns = 7;
constexpr Vector2 kCardSize{80, 56};
constexpr float kColumnStep = 88, kRowStep = 62;
constexpr float kFlashSeconds = 0.5f;
constexpr Color kWhite{1, 1, 1, 1};

// Items 6 to 10 are glasses and 11 to 15 pets; every other number counts as a hat, which covers 1
// to 5 and 16 to 21. The sale's loop sorts its cards by the same split.
int slotOf(int item) {
    if (item >= 6 && item <= 10) return ItemBuyWithCoins::glasses;
    if (item >= 11 && item <= 15) return ItemBuyWithCoins::pets;
    return ItemBuyWithCoins::hats;
}

std::string caption(int item) {
    // The slot is the index, so the words have to stay in step with the values of hats, glasses
    // and pets.
    static const char* const kinds[] = {"", "Hat", "Glasses", "Pet"};
    return homeCaption(kinds[slotOf(item)]) + " " + std::to_string(ItemBuyWithCoins::savedNumber(item));
}

// A white veil over the pet that fades and goes.
GameObject& whiteFlash(engine::World& world, engine::Transform& canvas) {
    GameObject& veil = ui::withPanel(ui::fill(world, "WhiteDogTrans", canvas), kWhite);
    engine::AnimatorController::Builder b;
    // The veil goes from opaque to clear in half a second, and activeAt(1, false) switches it off
    // at the clip's end, so it does not linger as an invisible layer over the pet.
    b.state("flash", engine::AnimationClip("flash", kFlashSeconds).alpha({{0, 1}, {1, 0}}).activeAt(1, false))
        .defaultState("flash");
    veil.addComponent<engine::Animator>(b.build());
    veil.setActive(false);
    return veil;
}

GameObject& cardBase(engine::World& world, engine::Transform& grid, int item) {
    const int index = item - 1;
    // Seven columns centred on x = 0 and three rows from the top: item 1 stands at (-264, 62),
    // item 11 with index 10 at (0, 0) and item 21 at (264, -62). A card made under another parent
    // keeps the same offset from it.
    const Vector2 at{kColumnStep * static_cast<float>(index % kColumns - kColumns / 2),
                     kRowStep * static_cast<float>(1 - index / kColumns)};
    GameObject& c = ui::withPicture(
        ui::pressable(world, "coinItem" + std::to_string(item), grid, kCardSize, at, Color::white()),
        "cardItem");
    c.setTag(std::string(ItemBuyWithCoins::cardTag));
    ui::withPicture(ui::box(world, "picture", c.transform(), {28, 24}, {-25, 14}),
                    apparelPicture(slotOf(item), ItemBuyWithCoins::savedNumber(item)));
    ui::label(world, "name", c.transform(), {50, 24}, {14, 14}, ui::kInkColor, 15).setText(caption(item));
    return c;
}
} // namespace

engine::Prefab ApparelCardWiring::card(int item) const {
    // The prefab holds a copy of the wiring, so it can outlive the object it came from. It needs a
    // parent, which is dereferenced without a check.
    return [wiring = *this, item](engine::World& world, engine::Transform* parent) -> GameObject& {
        GameObject& c = cardBase(world, *parent, item);
        engine::Text& price =
            ui::label(world, "price", c.transform(), {50, 22}, {-8, -14}, ui::kInkColor, 15);
        price.gameObject().addComponent<setTextAmount>();
        GameObject& coin =
            ui::withPicture(ui::box(world, "coin", c.transform(), {14, 14}, {26, -14}), "Items/coin2");
        GameObject& check = ui::withPicture(ui::box(world, "klukica", c.transform(), {22, 22}, {28, -14}), "checkMark");
        check.setActive(false);
        GameObject& unlock =
            ui::withText(ui::box(world, "unlockAnim", c.transform(), kCardSize), homeCaption("New!"), 18);
        ui::withFade(unlock, kFlashSeconds, false);
        unlock.setActive(false);

        auto& buy = c.addComponent<ItemBuyWithCoins>();
        buy.itemNumber = item;
        buy.apperalNumber = slotOf(item);
        buy.coinAnimateGetCoinsLogicS = wiring.coins;
        buy.setCoinsText = wiring.coins ? wiring.coins->textToSetCoins : nullptr;
        buy.setItemTextPrice = &price;
        buy.coinsImage = &coin;
        buy.klukica = &check;
        buy.unlockAnimObject = &unlock;
        buy.closeBtn = wiring.close;
        buy.WhiteDogTrans = wiring.veil;
        // Looked up when the card is built, not when the prefab is made. If the dressing is gone
        // by then, the card still shows its item and price but gets no apparel models.
        setDogApperalOnStart* dressing = wiring.dressing.get();
        buy.dogPlayLogic = dressing ? dressing->dogPlayLogic : nullptr;
        if (!dressing) return c;
        buy.apperal1 = dressing->Apperal1;
        buy.apperal2 = dressing->Apperal2;
        buy.apperal1Animator = dressing->dogPlayLogic ? dressing->dogPlayLogic->hatAnimatorBase : nullptr;
        buy.Apperal1_BorderCollie = dressing->Apperal1_BorderCollie;
        buy.Apperal1_ShibaInu = dressing->Apperal1_ShibaInu;
        buy.Apperal2_BorderCollie = dressing->Apperal2_BorderCollie;
        buy.Apperal2_ShibaInu = dressing->Apperal2_ShibaInu;
        buy.PetsItems = dressing->PetsItems;
        return c;
    };
}

std::optional<ApparelCardWiring> buildHomeApparelShop(engine::World& world, MainButtonsLogic& hub,
                                                      coinAnimateGetCoinsLogic& coins) {
    GameObject* shop = hub.buyStuffWindow.get();
    // The pet routines wired the apparel models to the room switcher's dressing.
    SwitchHousesLogic* rooms = hub.dogPlayLogicS ? hub.dogPlayLogicS->switchHousesLogicS.get() : nullptr;
    setDogApperalOnStart* dressing = rooms ? rooms->setDogApperalS.get() : nullptr;
    // Leaves before anything is created, so a home without these pieces keeps no half-built shop;
    // the empty result also makes the timed rewards leave out the sale.
    if (!shop || !dressing) return std::nullopt;
    // The veil belongs on the canvas that holds the pet's first apparel model. Without that model
    // or its parent it falls back to the shop window.
    engine::Transform* petCanvas = dressing->Apperal1 ? dressing->Apperal1->transform().parent() : nullptr;
    GameObject& veil = whiteFlash(world, petCanvas ? *petCanvas : shop->transform());
    engine::Transform* closeAt = shop->transform().find("closeShopBtn");
    const ApparelCardWiring wiring{&coins, dressing, &veil, closeAt ? &closeAt->gameObject() : nullptr};

    GameObject& grid = world.createUIObject("coinItems", &shop->transform());
    // card(item) returns the prefab, and the second pair of brackets builds it at once under the
    // grid.
    for (int item = 1; item <= kCards; ++item)
        wiring.card(item)(world, &grid.transform());
    return wiring;
}

} // namespace paw::scenes::home
