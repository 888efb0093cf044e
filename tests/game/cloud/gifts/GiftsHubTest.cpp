/*
 * Drives the social hub outdoors through placing, opening, sending and clearing gifts, pranks and
 * messages. A test fills the static gift map, asks the hub to place its entries, advances game
 * time and then works the objects that appeared, by direct calls, taps or simulated fingers. What
 * is used up has to leave the lawn, the map in memory and the save file alike. The static maps
 * outlive a test, so the fixture empties them before its base is torn down.
 */
#include "tests/game/cloud/social/SocialHubFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "game/care/accidents/EndGamePoop.hpp"
#include "game/care/accidents/poopPickUp.hpp"
#include "game/cloud/gifts/emojiKeyboardSocial.hpp"
#include "game/cloud/gifts/giftBoxFriends.hpp"
#include "game/cloud/gifts/giftGetExtra.hpp"
#include "game/cloud/gifts/giftTemplate.hpp"
#include "game/cloud/gifts/naughtyItemSpot.hpp"
#include "game/cloud/gifts/naughtySendColor.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/shop/ItemTint.hpp"
#include "game/shop/store/itemBuyTemplate.hpp"
#include "game/vehicle/course/chickLogic.hpp"
#include "platform/ads/AdService.hpp"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace paw::test {
namespace {

using Map = platform::SaveFile::StringIntArrayMap;

// Outdoors, where the hub wakes, once the visit's own placement has run.
struct GiftsHub : SocialHubFixture {
    void SetUp() override {
        SocialHubFixture::SetUp();
        switchTo(6);
        // Waits out the placement that entering starts by itself, so that it cannot mix with the
        // one a test asks for.
        game.advance(0.5);
    }
    void TearDown() override {
        CloudGet::giftsRetrieve = std::nullopt;
        CloudGet::messagesRetrieve = std::nullopt;
        SocialHubFixture::TearDown();
    }
    engine::GameObject& drop() { return *social().GiftsDropPosition; }
    // What lies outdoors: destroyed objects linger until the frame ends.
    std::vector<engine::GameObject*> placed() {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : drop().transform().children())
            if (!child->gameObject().isDestroyed()) out.push_back(&child->gameObject());
        return out;
    }
    void waiting(int count, int item = 600) {
        Map gifts;
        // The part after "=" is the sender's id, here friend f101. Starting at 100 keeps the keys
        // equally long: k100, k101 and so on.
        for (int n = 0; n < count; ++n)
            gifts.insert_or_assign("k" + std::to_string(100 + n) + "=f101", std::vector<std::int32_t>{item, 1});
        CloudGet::giftsRetrieve = gifts;
    }
    Map saved(std::string_view key) { return saveFile().loadStringIntArrayMap(key); }
    int coins() { return ReturnInfo::Instance()->getCoinNumber(); }
    itemBuyTemplate& buyWindow() { return *social().itemBuyWindow->getComponent<itemBuyTemplate>(); }
    int pranksSent() { return ReturnInfo::E3getInt(keys::socialItemsSent, 0); }
    static poopPickUp& pooOfSpot(engine::GameObject& placed) { return *placed.getComponent<naughtyItemSpot>()->poo(); }
    // Two pranks saved and placed on the lawn.
    void layTwo(const Map& pranks) {
        CloudGet::giftsRetrieve = pranks;
        // Saved as well as held in memory, so that a test can see a removal reach both places.
        saveFile().saveStringIntArrayMap(CloudGet::giftsKey, pranks);
        social().spawnGiftsSocialItemsFromDictionaryInOutdoors();
        // Two entries appear after 0.1 s and 0.2 s, so 0.3 s covers both.
        game.advance(0.3);
    }
    void pointer(engine::InputEvent::Kind kind, engine::Vector2 at) {
        world().input().push(engine::InputEvent{kind, 0, at, {}, true});
        // A frame after each event lets the game handle it before the next one arrives.
        game.frame();
    }
    // A finger takes a prank from the lawn and carries it left past the bin's edge, where it falls
    // in; `held` is looked at while the finger is down.
    void carryIntoTheBin(poopPickUp& carried, const std::function<void()>& held) {
        // Taken once, before the press: the later positions are offsets from where the prank lay,
        // not from where it is carried to.
        const engine::Vector3 lawn =
            engine::Camera::main()->worldToScreenPoint(carried.transform().position());
        pointer(engine::InputEvent::Kind::PointerDown, lawn.xy());
        held();
        // Ten moves of 15 pixels end 150 to the left, which is where the finger is then lifted.
        for (int step = 1; step <= 10; ++step)
            pointer(engine::InputEvent::Kind::PointerMove,
                    lawn.xy() - engine::Vector2{15.f * static_cast<float>(step), 0});
        pointer(engine::InputEvent::Kind::PointerUp, lawn.xy() - engine::Vector2{150, 0});
    }
};

TEST_F(GiftsHub, NineteenOfTwentyFiveGiftsArePlacedATenthOfASecondApart) {
    waiting(25);
    social().spawnGiftsSocialItemsFromDictionaryInOutdoors();
    // The checks stand one slack before and one slack after each due moment. After this step and
    // the next the clock is at 0.1 plus slack, then at 1.9 minus slack with 18 boxes, then at 1.9
    // plus slack with the 19th.
    game.advance(0.1 - kSlack);
    EXPECT_TRUE(placed().empty());
    game.advance(2 * kSlack);
    EXPECT_EQ(placed().size(), 1u) << "the first after 0.1 s";
    game.advance(1.8 - 2 * kSlack);
    EXPECT_EQ(placed().size(), 18u);
    game.advance(2 * kSlack);
    EXPECT_EQ(placed().size(), 19u) << "the last after 1.9 s";
    game.advance(1);
    EXPECT_EQ(placed().size(), 19u);
}

TEST_F(GiftsHub, ASecondPlacementDuringTheWaitLeavesEachGiftOnce) {
    waiting(8);
    social().spawnGiftsSocialItemsFromDictionaryInOutdoors();
    // By 0.35 s three of the eight boxes stand and five are still due. The second call has to
    // replace both the standing ones and the pending ones.
    game.advance(0.35);
    social().spawnGiftsSocialItemsFromDictionaryInOutdoors();
    game.advance(2);
    std::multiset<std::string> keys;
    for (engine::GameObject* box : placed())
        keys.insert(box->getComponent<giftBoxFriends>()->keyDelete);
    // Eight in all and eight distinct keys: the first count rules out duplicates and losses, the
    // second rules out a duplicate that makes up for a loss.
    EXPECT_EQ(keys.size(), 8u);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 8u);
}

TEST_F(GiftsHub, ABoxStandsOutdoorsSoonAfterEnteringAndOpensIntoTheStock) {
    setFriends(1);
    ReturnInfo::itemsDictionary->erase(600);
    CloudGet::giftsRetrieve = Map{{"k=f101", {600, 1}}};
    // As after gifts taken off the server while the game was paused.
    social().resetOnceDoOnCloud();
    social().onSwitchHouseSetItemsSocialWdelay();
    // The hub waits 0.45 s after the switch, and the first box follows 0.1 s after that.
    game.advance(0.45 + 0.1 - kSlack);
    EXPECT_TRUE(placed().empty());
    game.advance(2 * kSlack);
    ASSERT_EQ(placed().size(), 1u);
    auto& box = *placed().front()->getComponent<giftBoxFriends>();
    EXPECT_EQ(box.giftFriendNameID, "Pal 1");
    // The box shows the picture of the very item it holds.
    EXPECT_EQ(box.giftSprite, "Items/" + ReturnInfo::getItemImgName(600));
    // One click stocks the item, opens the new-gift panel, and removes both the box and its entry
    // in memory and on disk.
    box.onNewGiftClick();
    game.frame();
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(600), 1);
    EXPECT_TRUE(placed().empty());
    EXPECT_TRUE(shown(social().youHaveNewGift_NOFF));
    EXPECT_FALSE((*CloudGet::giftsRetrieve)->contains("k=f101"));
    EXPECT_FALSE(saved(CloudGet::giftsKey).contains("k=f101"));
}

TEST_F(GiftsHub, MoreGiftsThanTheLawnTakesBringTheAllGiftsBoxThatOpensEveryOne) {
    struct Case {
        int waiting;
        bool box;
    };
    // The box appears from 20 waiting gifts on, one more than the 19 places. The case of 3 after
    // 20 also shows that a new placement hides it again.
    for (const Case& c : {Case{19, false}, Case{20, true}, Case{3, false}, Case{24, true}}) {
        waiting(c.waiting);
        social().spawnGiftsSocialItemsFromDictionaryInOutdoors();
        EXPECT_EQ(shown(social().giftBoxNewRecieved), c.box) << c.waiting;
    }
    (*CloudGet::giftsRetrieve)->insert_or_assign("p=f101", std::vector<std::int32_t>{9995, 2});
    // From here on 24 gifts of item 600 and one poo are waiting. The stock entry is cleared so
    // that the count below comes from the opening alone.
    ReturnInfo::itemsDictionary->erase(600);
    social().spawnGiftsSocialItemsFromDictionaryInOutdoors();
    game.advance(2);
    // Six of the 25 have no place on the lawn, but the box opens those too.
    ASSERT_EQ(placed().size(), 19u);
    ASSERT_TRUE(game.tap("giftBoxNewRecieved"));
    EXPECT_TRUE(shown(social().youHaveNewGift_NOFF));
    size_t rows = 0;
    for (engine::Transform* row : social().newGiftInfoParent->transform().children())
        rows += row->gameObject().isDestroyed() ? 0 : 1;
    EXPECT_EQ(rows, 25u) << "the poo too";
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(600), 24) << "one per gift";
    EXPECT_TRUE((*CloudGet::giftsRetrieve)->empty());
    EXPECT_TRUE(saved(CloudGet::giftsKey).empty());
    EXPECT_TRUE(placed().empty()) << "no box left to open twice";
    EXPECT_FALSE(social().giftBoxNewRecieved) << "the box is used up";
}

TEST_F(GiftsHub, AFlowerJoinsTheGardenAndAStrangerIsQuibbo) {
    // The key has no "=" part, so no sender can be read from it and the box falls back to the
    // unknown sender's name.
    CloudGet::giftsRetrieve = Map{{"nokey", {300, 1}}};
    const size_t flowers = ReturnInfo::flowersHave->size();
    auto* achievements = AchievementsLogic::instance.get();
    ASSERT_NE(achievements, nullptr);
    // Read before opening, because the achievement counter has to rise together with the list of
    // flowers.
    const int counted = achievements->amountFlowerGarden;
    social().spawnGiftsSocialItemsFromDictionaryInOutdoors();
    game.advance(0.2);
    ASSERT_EQ(placed().size(), 1u);
    auto& box = *placed().front()->getComponent<giftBoxFriends>();
    EXPECT_EQ(box.giftFriendNameID, SocialAspectLogic::unknownSender);
    box.onNewGiftClick();
    EXPECT_EQ(ReturnInfo::flowersHave->size(), flowers + 1);
    EXPECT_EQ(achievements->amountFlowerGarden, counted + 1);
}

TEST_F(GiftsHub, TheChoiceSkipsTheFirstLevelsAndAnEmptyStockOpensTheBuyWindow) {
    social().onClickSendGiftOpen();
    // Ids are gathered from the entries actually built, so an id left out of the choice is missing
    // here.
    std::set<int> offered;
    giftTemplate* water = nullptr;
    for (engine::Transform* entry : social().parentGiftChoice->transform().children()) {
        auto* choice = entry->gameObject().getComponent<giftTemplate>();
        ASSERT_NE(choice, nullptr) << entry->gameObject().name();
        offered.insert(choice->GiftID);
        if (choice->GiftID == 40) water = choice;
    }
    for (int skipped : {1, 20, 140, 160, 180, 200})
        EXPECT_FALSE(offered.contains(skipped)) << skipped;
    EXPECT_TRUE(offered.contains(2) && offered.contains(1011));
    ASSERT_NE(water, nullptr);
    // With nothing in stock a click leads to the buy window instead of straight to the
    // confirmation.
    ReturnInfo::itemsDictionary->erase(40);
    water->OnPointerClick();
    EXPECT_TRUE(shown(social().windowBuyGiftForFriend));
    ASSERT_TRUE(social().coinsTextBuy);
    // Index 4 of an item's stats is its price in coins.
    const int price = ReturnInfo::Instance()->getItemsStats(40)[4];
    EXPECT_EQ(social().coinsTextBuy->text(), std::to_string(price));
    // Exactly the price, to pin the boundary: a balance that is equal is enough and leaves 0.
    saveFile().saveInt(keys::coins, price);
    social().buyGiftForFriendOnClickBuy();
    EXPECT_EQ(coins(), 0) << "a balance equal to the price pays";
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(40), 1);
    // The entry in the choice is updated in place, and the flow goes on to the confirmation
    // without a second click.
    EXPECT_EQ(water->stockTxt->text(), "1x");
    EXPECT_TRUE(shown(social().confirmSendGift_NOFF));
}

TEST_F(GiftsHub, TheDaysFirstPrankIsFreeAndAMegaPooThenCostsFifteen) {
    social().onSelectNaughtyItem(9996);
    EXPECT_EQ(buyWindow().itemPriceTxt_Btn->text(), "Free!");
    EXPECT_EQ(buyWindow().extraInfo, "4") << "green by default";
    // Counts one prank as sent, which uses up the free one. The same item selected again then
    // shows its price.
    ReturnInfo::Instance()->itemSendController(false);
    social().onSelectNaughtyItem(9996);
    EXPECT_EQ(buyWindow().itemPriceTxt_Btn->text(), "15");
}

TEST_F(GiftsHub, AnEqualBalancePaysAndAFailedPrankGivesTheCoinsBack) {
    signedIn(true);
    // Without this the prank would be the day's free one and no coins would move.
    ReturnInfo::Instance()->itemSendController(false);
    saveFile().saveInt(keys::coins, 15);
    // The server has no such friend, so the send fails after the coins are taken.
    social().activeFriend = "nobody";
    social().onClickBtnNaughtyItemsSendBuyCoins("4", 9996);
    EXPECT_EQ(coins(), 0);
    // One from the controller call above and one from this purchase, which is counted before the
    // server has answered.
    EXPECT_EQ(pranksSent(), 2);
    game.advance(0.5);
    EXPECT_EQ(coins(), 15) << "the server refused it";
}

TEST_F(GiftsHub, AWatchedAdSendsThePrankAndAnUnearnedOneNot) {
    signedIn(true);
    social().activeFriend = "nobody";
    // An ad closed early earns nothing, so the count of pranks sent stays at 0. The same call with
    // a watched ad raises it to 1.
    game.adsOne().script().setDefault(platform::AdOutcome::ClosedEarly);
    social().onClickBtnNaughtyItemsSendWatchAdd("4", 9996);
    game.advance(1);
    EXPECT_EQ(pranksSent(), 0);
    game.adsOne().script().setDefault(platform::AdOutcome::Watched);
    social().onClickBtnNaughtyItemsSendWatchAdd("4", 9996);
    game.advance(1);
    EXPECT_EQ(pranksSent(), 1);
}

TEST_F(GiftsHub, AGreenMegaPooIsHalfAsBigAgainAndTheBinTakesItForGood) {
    // The second number is the colour. The mega poo under "p" is placed before the plain one under
    // "q", and the indexes below rely on that order.
    layTwo(Map{{"p=f101", {9996, 4}}, {"q=f101", {9995, 2}}});
    ASSERT_EQ(placed().size(), 2u);
    engine::GameObject& mega = *placed()[0];
    // Measured against the plain poo beside it, so only the ratio of 1.5 is fixed, not the size.
    EXPECT_FLOAT_EQ(mega.transform().localScale().x, 1.5f * placed()[1]->transform().localScale().x);
    auto& poo = pooOfSpot(mega);
    EXPECT_EQ(poo.keyDelete, "p=f101");
    // A colour number becomes a tint in two steps: the game's own lookup first, then the shop's
    // tint for its result.
    const engine::Color green = shop::tintOf(ReturnInfo::naughtyItemsColorGet(4));
    EXPECT_EQ(poo.poopySpritey->color(), green);

    // Away from the outdoors it takes no press.
    switchTo(5);
    // Inactive, not destroyed: the same object is back after the return outdoors and can then be
    // picked up.
    EXPECT_FALSE(poo.gameObject().activeInHierarchy());
    switchTo(6);
    ASSERT_TRUE(poo.gameObject().activeInHierarchy());

    carryIntoTheBin(poo, [&] {
        ASSERT_TRUE(poo.isBeingHeld);
        EXPECT_FALSE(poo.isPooDropped()) << "the bin shows beside the lawn, not under the poo";
        EXPECT_TRUE(world().find(EndGamePoop::objectName)) << "the bin shows";
    });
    // Gives the bin time to finish before the entry and the place on the lawn are looked at.
    game.advance(1.5);
    EXPECT_FALSE((*CloudGet::giftsRetrieve)->contains("p=f101"));
    EXPECT_FALSE(saved(CloudGet::giftsKey).contains("p=f101"));
    // Only the key of the prank that was binned is removed; its neighbour stays saved and placed.
    EXPECT_TRUE(saved(CloudGet::giftsKey).contains("q=f101"));
    ASSERT_EQ(placed().size(), 1u) << "its place on the lawn goes with it";
    EXPECT_EQ(pooOfSpot(*placed()[0]).keyDelete, "q=f101");
}

TEST_F(GiftsHub, APinkMegaChickCarriedIntoTheBinLeavesItsFeathersAndIsGoneForGood) {
    layTwo(Map{{"c=f101", {9901, 5}}, {"q=f101", {9995, 2}}});
    ASSERT_EQ(placed().size(), 2u);
    engine::GameObject& spot = *placed()[0];
    EXPECT_FLOAT_EQ(spot.transform().localScale().x, 70);
    poopPickUp& carried = pooOfSpot(spot);
    // The body is kept apart from the spot, since the chick's parts hang on it while the spot is
    // what counts as placed.
    engine::GameObject& body = carried.gameObject();
    auto* chick = body.getComponent<chickLogic>();
    ASSERT_NE(chick, nullptr);
    EXPECT_EQ(chick->keyDelete, "c=f101");
    // The picture is built on a child, so the sprite, the tint and the visibility are read there.
    auto* look = body.transform().find("chickLook")->gameObject().getComponent<toyPicture>();
    ASSERT_TRUE(look && look->picture);
    const engine::Image& picture = *look->picture->getComponent<engine::Image>();
    EXPECT_EQ(picture.sprite(), "Items/Chick");
    EXPECT_EQ(picture.color(), shop::tintOf(ReturnInfo::naughtyItemsColorGet(5)));
    EXPECT_TRUE(look->picture->activeInHierarchy());
    ASSERT_TRUE(chick->featherFx);
    EXPECT_FALSE(chick->featherFx->activeSelf());
    // There is no bin until something is picked up, so the one found during the carry comes from
    // the pickup.
    ASSERT_EQ(world().find(EndGamePoop::objectName), nullptr);

    carryIntoTheBin(carried, [&] {
        ASSERT_TRUE(carried.isBeingHeld);
        EXPECT_TRUE(world().find(EndGamePoop::objectName)) << "the pickup shows the home's bin";
    });
    // Half a second after the drop the entry is already gone from memory and disk, while the spot
    // stays for its feathers. It goes within the following second.
    game.advance(0.5);
    EXPECT_TRUE(chick->featherFx->activeSelf()) << "feathers in the bin";
    EXPECT_FALSE(look->picture->activeInHierarchy()) << "and nothing else of it";
    engine::GameObject* bin = world().find(EndGamePoop::objectName);
    ASSERT_NE(bin, nullptr);
    // The bin's ending is a delayed call, so a pending call shows that it heard of the drop.
    EXPECT_TRUE(bin->getComponent<EndGamePoop>()->isInvoking("delayedEndNaughtyItems")) << "the bin was told";
    EXPECT_FALSE((*CloudGet::giftsRetrieve)->contains("c=f101"));
    EXPECT_FALSE(saved(CloudGet::giftsKey).contains("c=f101"));
    EXPECT_TRUE(saved(CloudGet::giftsKey).contains("q=f101")) << "the poo lies on";
    EXPECT_EQ(placed().size(), 2u) << "the feathers for a second";
    game.advance(1);
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_EQ(pooOfSpot(*placed()[0]).keyDelete, "q=f101");
}

TEST_F(GiftsHub, ZarusFriendsTutorialStepsAsideForAMessageOpened) {
    // A player with no friends: the tutorial's first line once Zaru has flown in.
    game.advance(3);
    // The tutorial has to be running first, or the hidden line below would prove nothing.
    ASSERT_TRUE(social().socialTutorialRunning);
    const engine::GameObject& line = lerpingGlobal::Instance()->zaruScriptGet().textZaruSay->gameObject();
    ASSERT_TRUE(line.activeInHierarchy());
    social().onMessageRecievedClick("c=f101", {9902, 9004}, 9902);
    game.advance(2);
    ASSERT_NE(emojiWindow(), nullptr);
    EXPECT_FALSE(line.activeInHierarchy()) << "nothing of Zaru over the reader";
    // The tutorial is put aside at its first step and is not ended, so it can go on from there.
    EXPECT_EQ(social().currentTutPosition, 0);
    EXPECT_TRUE(social().socialTutorialRunning) << "the add-friend button brings it back";
}

TEST_F(GiftsHub, TheKeyboardTakesThirtyTwoEmoji) {
    social().onClickNaughtyItemSelectMessage();
    emojiKeyboardSocial* keyboard = emojiWindow();
    ASSERT_NE(keyboard, nullptr);
    lerpingGlobal& effects = *lerpingGlobal::Instance();
    const auto floating = [&effects]() -> std::string {
        const engine::Text* text = effects.textShowFabOnceObject
                                       ? effects.textShowFabOnceObject->getComponentInChildren<engine::Text>()
                                       : nullptr;
        return text ? text->text() : "";
    };
    // The ids cycle through 9000 to 9013. Stroke 32 has n = 31 and 31 % 14 = 3, so it is 9003.
    for (int n = 0; n < 32; ++n)
        keyboard->OnKeyStroke(9000 + n % 14, true);
    EXPECT_NE(floating(), "Max!");
    keyboard->OnKeyStroke(9000, true);
    EXPECT_EQ(floating(), "Max!") << "the 33rd";
    // The refused stroke reaches neither the list of ids nor the row of pictures. Both are
    // compared, since they must stay the same length.
    EXPECT_EQ(keyboard->messageHolder.size(), 32u);
    EXPECT_EQ(keyboard->MessageHolder->childCount(), 32u);
    keyboard->onDeleteStroke();
    keyboard->onDeleteStroke();
    // A destroyed picture is still a child until the frame ends, so the children are counted after
    // one.
    game.frame();
    EXPECT_EQ(keyboard->messageHolder.size(), 30u);
    EXPECT_EQ(keyboard->MessageHolder->childCount(), 30u);
}

TEST_F(GiftsHub, AReadMessageIsGoneFromBothSavedMapsAndAHiddenOneHasNoSender) {
    setFriends(1);
    // The ordinary message is in both maps, the hidden one only among the gifts. The ids in front
    // of the emoji, 9902 and 9903, tell the two kinds apart.
    CloudGet::giftsRetrieve = Map{{"m=f101", {9902, 9004, 9011, 9002}}, {"h=f101", {9903, 9001}}};
    CloudGet::messagesRetrieve = Map{{"m=f101", {9004, 9011, 9002}}};
    // The entries have to be on disk before the message is read, or their absence afterwards would
    // show nothing.
    CloudGet::saveGiftsDictNow();
    social().onMessageRecievedClick("h=f101", {9903, 9001}, 9903);
    ASSERT_NE(emojiWindow(), nullptr);
    engine::GameObject& hidden = emojiWindow()->gameObject();
    EXPECT_EQ(hidden.child(1).getComponentInChildren<engine::Text>()->text(), "???");
    // Closed without the OK button, which is why "h=f101" is still saved at the end. The frame
    // clears the window away so that the next lookup finds the new one.
    world().destroy(hidden);
    game.frame();

    social().onMessageRecievedClick("m=f101", {9902, 9004, 9011, 9002}, 9902);
    emojiKeyboardSocial* reader = emojiWindow();
    ASSERT_NE(reader, nullptr);
    // Three pictures for four numbers: the leading 9902 is the item and is not shown.
    EXPECT_EQ(reader->MessageHolder->childCount(), 3u);
    EXPECT_TRUE(reader->messageHolder.empty()) << "a reader keeps nothing";
    EXPECT_EQ(reader->gameObject().child(1).getComponentInChildren<engine::Text>()->text(), "From: Pal 1");
    // Confirming is what deletes the message, and it does so under the same key in both saved
    // maps.
    reader->onOkClick();
    EXPECT_FALSE(saved(CloudGet::giftsKey).contains("m=f101"));
    EXPECT_FALSE(saved(CloudGet::messagesKey).contains("m=f101"));
    EXPECT_TRUE(saved(CloudGet::giftsKey).contains("h=f101"));
}

TEST_F(GiftsHub, EveryFourthTapShowsTheSurprise) {
    auto& extra = world().createObject("giftGetExtra").addComponent<giftGetExtra>();
    engine::GameObject& surprise = world().createObject("animy");
    surprise.setActive(false);
    extra.animy = &surprise;
    for (int tap = 0; tap < 3; ++tap)
        extra.onTap();
    EXPECT_FALSE(surprise.activeSelf());
    extra.onTap();
    EXPECT_TRUE(surprise.activeSelf());
    // The counter returns to 0 with the surprise, so the next four taps start afresh.
    EXPECT_EQ(extra.clicky, 0);
}

TEST_F(GiftsHub, AColourChoiceKeepsTheColourAndTintsThePrank) {
    engine::GameObject& window = world().createObject("naughtySendColor");
    auto& choice = window.addComponent<naughtySendColor>();
    choice.naughtyItemImg = &window.addComponent<engine::Image>();
    const auto tint = [](int colour) { return shop::tintOf(ReturnInfo::naughtyItemsColorGet(colour)); };
    choice.setItemPresentationImageAndColor(9995);
    EXPECT_EQ(choice.naughtyItemImg->sprite(), "Poopa");
    // Colour 2 is what a 9995 starts with before any choice is made.
    EXPECT_EQ(choice.naughtyItemImg->color(), tint(2));
    struct Case {
        int colour;
        engine::Color shown;
    };
    // Colour 9 is kept as chosen, "9", but has no tint of its own and is shown as colour 1.
    for (const Case& c : {Case{4, tint(4)}, Case{5, tint(5)}, Case{9, tint(1)}}) {
        choice.onColorSelected(c.colour);
        EXPECT_EQ(choice.colorID, std::to_string(c.colour));
        EXPECT_EQ(choice.naughtyItemImg->color(), c.shown) << c.colour;
    }
    choice.setItemPresentationImageAndColor(1234);
    // The id is taken over even when it has no picture, so only the sprite tells that it was not
    // recognised.
    EXPECT_EQ(choice.itemID, 1234);
    EXPECT_EQ(choice.naughtyItemImg->sprite(), "Poopa") << "an unknown id changes no picture";
}

} // namespace
} // namespace paw::test
