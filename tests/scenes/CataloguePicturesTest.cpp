/*
 * Checks that the pictures named by the catalogue and by the store's pages exist. The first test
 * walks a table of id ranges, turns each id into a sprite name with its family's function and
 * looks that up with hasPicture. The second shows the store's pages one after another, checks the
 * item cards on each and then goes through the images in its whole tree.
 */
#include "tests/game/shop/ShopFixture.hpp"
#include "tests/scenes/PictureNames.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/shop/apparel/ItemBuyWithCoins.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/shop/store/itemBuyLogic.hpp"
#include "scenes/home/pet/ApparelPictures.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace paw::test {
namespace {
using S = StoreGeneralLogic;

std::string item(int id) {
    return "Items/" + ReturnInfo::getItemImgName(id);
}

// One family of the catalogue: its ids and the picture the game names for each, as the store,
// the shelf, the rewards or the pet show it.
struct Family {
    const char* name;
    // Both ends are included, so a family of one item has first equal to last.
    int first;
    int last;
    // Numbers overlap between families (1 is a mask, a hat and a pair of glasses), so this
    // function, not the number, tells them apart.
    std::function<std::string(int)> picture;
};

// A range is listed twice where the shelf shows another picture than the store. The decor names
// count from 1, so 900 gives "YourRoom/decor1" and 911 gives "YourRoom/decor12". The ranges are
// written by hand: an item added past the end of one is not checked until its last id is raised.
const Family kCatalogue[] = {
    {"masks", 1, 6, item},
    {"blankets", 20, 25, item},
    {"drinks", 40, 45, item},
    {"meats", 60, 66, item},
    {"vegetables", 80, 86, item},
    {"fruit", 100, 104, item},
    {"snacks and bones", 120, 125, item},
    {"magnifiers", 140, 145, item},
    {"toothbrushes", 160, 165, item},
    {"flea sprays", 180, 185, item},
    {"sponges", 200, 205, item},
    {"flower seeds", 300, 311, item},
    {"butterflies", 400, 411, item},
    {"butterflies on the shelf", 400, 411, [](int) { return std::string("Garden/but"); }},
    {"fertilisers", 500, 503, item},
    {"fertilisers on the shelf", 500, 503, [](int id) { return "Garden/" + ReturnInfo::getItemImgName(id); }},
    {"garden tools", 600, 605, item},
    {"toys in the store", 1000, 1011, item},
    {"toys on the shelf", 1000, 1011, [](int id) { return "Toys/" + ReturnInfo::getItemImgName(id); }},
    {"room patterns", 700, 714, YourRoomLogic::patternSprite},
    {"room decor", 900, 911, [](int id) { return "YourRoom/decor" + std::to_string(id - 899); }},
    {"small gifts", 9900, 9903, item},
    {"naughty gifts", 9995, 9997, item},
    {"coin packs", 1, 1, [](int) { return std::string("Items/coin2"); }},
    {"hats", 1, 11, [](int n) { return scenes::home::apparelPicture(ItemBuyWithCoins::hats, n); }},
    {"glasses", 1, 5, [](int n) { return scenes::home::apparelPicture(ItemBuyWithCoins::glasses, n); }},
    {"small pets", 1, 5, [](int n) { return scenes::home::apparelPicture(ItemBuyWithCoins::pets, n); }},
};

TEST(CataloguePictures, EveryItemOfTheCatalogueHasAPicture) {
    for (const Family& family : kCatalogue)
        for (int id = family.first; id <= family.last; ++id) {
            const std::string name = family.picture(id);
            // The placeholder name is refused separately, since a picture kept under that name
            // would satisfy the next check.
            EXPECT_NE(name, "Items/noItemHere") << family.name << " " << id << " has no name of its own";
            EXPECT_TRUE(hasPicture(name)) << family.name << " " << id << ": no picture for " << name;
        }
}

// Each of the store's pages opened in the home: every card shows a picture of its own (a page card
// one of the things its page sells, an item card its item), and every sprite on the page has its
// picture.
using StorePagePictures = ShopFixture;

TEST_F(StorePagePictures, EveryStorePageShowsAPictureOnEachCard) {
    S& shop = store();
    for (auto page : StoreGeneralLogic::pages()) {
        engine::GameObject* shown = (shop.*page).get();
        // This has to end the test, as the page is dereferenced right after.
        ASSERT_NE(shown, nullptr);
        shown->setActive(true);
        // A frame runs with the page active, so the sprites read below include what its scripts
        // set in that frame.
        game.frame();
        int cards = 0;
        for (engine::Transform* child : shown->transform().children()) {
            // Only direct children count as cards; the walk below reaches the deeper objects.
            auto* card = child->gameObject().getComponent<itemBuyLogic>();
            if (!card) continue;
            ++cards;
            EXPECT_FALSE(card->setMainImage->sprite().empty()) << child->gameObject().name();
        }
        // Without this a page that lost its cards would pass, the loop having checked nothing.
        EXPECT_GT(cards, 0) << shown->name();
        // Held in a std::function so that the lambda can call itself. Images with no sprite are
        // passed over here; only the cards must have one.
        std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
            if (auto* image = t.gameObject().getComponent<engine::Image>(); image && !image->sprite().empty()) {
                EXPECT_TRUE(hasPicture(image->sprite())) << shown->name() << ": " << image->sprite();
            }
            for (engine::Transform* child : t.children())
                walk(*child);
        };
        walk(shown->transform());
        // Hidden again so that the next page is not checked with this one still open.
        shown->setActive(false);
    }
}

} // namespace
} // namespace paw::test
