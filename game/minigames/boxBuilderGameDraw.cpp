/*
 * Picks what comes along the crane's belt and builds it. spawnItem asks rewardGiveLogic for an id;
 * that looks up a random number in the ranges from rewardRanges, corrects it with running counters
 * and leaves the exact item to a give method. coinsID becomes a coin crate or, in the main
 * activity, sometimes an XP crate; other ids become items built from a template. The picks write
 * scaleItem on the way and makeSpawn reads it, so the draw has to come before the spawn joins the
 * belt.
 */
#include "game/minigames/boxBuilderGame.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/hub/ItemColor.hpp"
#include "game/minigames/crane/crateFab.hpp"
#include "game/pet/toys/toyPicture.hpp"

#include <cmath>

namespace paw {

namespace {

using engine::Random;

// A whole number from a to b, both included.
int between(int a, int b) {
    // Random::range leaves out its upper bound for whole numbers, hence the + 1: between(3, 4)
    // gives 3 or 4.
    return Random::range(a, b + 1);
}

// Widths of the ranges after the crates.
constexpr int kWeights[boxBuilderGame::RewardRanges::count - 1] = {21, 21, 12, 12, 13, 12, 3, 3, 3};
// The order is the index into RewardRanges and, from food on, into kWeights shifted by one. A new
// range needs its weight at the matching place and a higher count.
enum Range { crate, food, drink, sponge, magnifier, toothbrush, spray, mask, blanket, garden };

// The result can be used as a Range value; -1 means that b lies in none of the ranges.
int rangeOf(const boxBuilderGame::RewardRanges& r, int b) {
    for (int i = 0; i < boxBuilderGame::RewardRanges::count; ++i)
        if (b >= r.start[i] && b <= r.end[i]) return i;
    return -1;
}

struct Template {
    int first, last;
    std::string_view name;
};
// Names are the keys looked up in itemTemplates. An id without a row, such as food id 60, gets
// kOtherTemplate.
constexpr Template kTemplates[] = {
    {1, 6, "Mask"},
    {20, 25, "Blanket"},
    {40, 40, "Water"},
    {41, 41, "DogTea"},
    {42, 42, "CarrotJuice"},
    {43, 43, "VitaminWater"},
    {44, 44, "MineralWater"},
    {45, 45, "EnergyDrink"},
    {61, 61, "Beef"},
    {62, 62, "Pork"},
    {63, 63, "Turqey"},
    {64, 64, "Shrimp"},
    {65, 65, "Tuna"},
    {66, 66, "Salmon"},
    {80, 80, "Cucumber"},
    {81, 81, "Broccoli"},
    {82, 82, "Carrot"},
    {83, 83, "GreenBeans"},
    {84, 84, "GreenPeas"},
    {85, 85, "Zucchini"},
    {86, 86, "Pumpkin"},
    {100, 100, "Apple"},
    {101, 101, "Banana"},
    {102, 102, "Blueberries"},
    {103, 103, "Strawberries"},
    {104, 104, "Watermelon"},
    {120, 120, "GummyBear"},
    {121, 121, "Pie"},
    {122, 122, "Cake"},
    {123, 123, "SweetJelly"},
    {124, 124, "GoodBoyTreat"},
    {125, 125, "EnergyBar"},
    {140, 145, "Magnify"},
    {160, 165, "Toothbrush"},
    {180, 185, "Spray"},
    {200, 205, "Sponges"},
    {300, 311, "Flower"},
    {400, 411, "Butterfly"},
    {500, 503, "Fert"},
};
constexpr std::string_view kOtherTemplate = "Chicken";

struct Size {
    float scale;
    std::initializer_list<std::pair<int, int>> ids; // inclusive ranges
};
// No id appears in two rows, so the order of rows is free. Ids without a row, such as 40 or 80,
// get size 1 from getItemSize.
const Size kSizes[] = {
    {0.55f, {{20, 22}}},
    {0.6f, {{1, 1}, {23, 25}}},
    {0.65f, {{2, 2}, {300, 311}, {400, 411}, {500, 503}, {600, 605}, {1003, 1003}, {1009, 1011}}},
    {0.7f, {{3, 3}}},
    {0.75f, {{4, 4}}},
    {0.8f, {{5, 5}}},
    {0.87f, {{1005, 1005}}},
    {0.9f, {{6, 6}}},
    {0.98f, {{1000, 1000}}},
    {1.1f, {{41, 41}, {62, 62}, {125, 125}, {141, 141}, {200, 200}}},
    {1.14f, {{1001, 1001}}},
    {1.15f, {{121, 121}, {123, 123}, {201, 201}}},
    {35.0f / 30, {{86, 86}}},
    {1.2f, {{60, 60}, {64, 64}, {122, 122}, {142, 142}, {160, 160}, {180, 180}}},
    {1.25f, {{181, 181}, {202, 202}}},
    {1.26f, {{1008, 1008}}},
    {38.0f / 30, {{42, 42}}},
    {1.3f, {{143, 143}, {161, 161}, {203, 203}}},
    {1.32f, {{104, 104}, {144, 144}}},
    {40.0f / 30, {{61, 61}, {66, 66}}},
    {1.35f, {{145, 145}, {162, 162}, {182, 182}, {204, 204}}},
    {1.4f, {{163, 163}, {183, 183}, {205, 205}}},
    {1.425f, {{164, 164}, {184, 184}}},
    {1.45f, {{165, 165}, {185, 185}}},
    {1.46f, {{44, 44}}},
    {1.5f, {{43, 43}, {45, 45}, {65, 65}}},
    {46.0f / 30, {{63, 63}}},
    {1.58f, {{124, 124}}},
    {1.72f, {{1006, 1006}}},
    {1.78f, {{1004, 1004}}},
    {1.91f, {{1002, 1002}}},
};

// The pointer to member keeps odds and sizes in a constant table while the coin amount itself is
// read from the running game.
struct CoinStep {
    int upTo;
    int boxBuilderGame::*amount;
    float scale;
};
// upTo is the highest draw out of 0 to 100 that a row takes, so rows must rise and end at 100.
// Draws 41 to 75 take coins30v, 35 chances in 101; draws 96 to 100 take coins200v, 5 in 101.
constexpr CoinStep kCoinSteps[] = {
    {10, &boxBuilderGame::coins1v, 0.455f},    {20, &boxBuilderGame::coins2v, 0.52f},
    {30, &boxBuilderGame::coins3v, 0.5525f},   {40, &boxBuilderGame::coins10v, 0.598f},
    {75, &boxBuilderGame::coins30v, 0.60775f}, {90, &boxBuilderGame::coins50v, 0.61425f},
    {95, &boxBuilderGame::coins100v, 0.624f},  {100, &boxBuilderGame::coins200v, 0.637f},
};

constexpr int kRareStands = 15;
constexpr float kXpCrateThird = 0.5525f, kXpCrateHalf = 0.598f, kXpCrateWhole = 0.6045f;
constexpr int kCrateXpScene = 60;

} // namespace

boxBuilderGame::RewardRanges boxBuilderGame::rewardRanges(int complexity) {
    RewardRanges r{};
    // A higher complexity shrinks the crates and widens everything else. At complexity 1, p is
    // 0.51 and crates hold 0 to 49; food gets ceil(21 * 0.51) + 1 = 12 numbers, 50 to 61, drink 62
    // to 73, and so on up to garden with 112 to 114.
    const float p = static_cast<float>(complexity + 50) / 100.0f;
    r.end[crate] = 50 - complexity;
    for (int i = 1; i < RewardRanges::count; ++i) {
        r.start[i] = r.end[i - 1] + 1;
        // Rounding up and adding 1 keeps even the ranges of weight 3 from vanishing at low
        // complexity.
        r.end[i] = r.end[i - 1] + static_cast<int>(std::ceil(static_cast<float>(kWeights[i - 1]) * p)) + 1;
    }
    return r;
}

float boxBuilderGame::getItemSize(int item) {
    for (const Size& s : kSizes)
        for (auto [a, b] : s.ids)
            if (intIsInRange(item, a, b)) return s.scale;
    return 1;
}

std::string_view boxBuilderGame::getItemToSpawnForID(int itemID) {
    for (const Template& t : kTemplates)
        if (intIsInRange(itemID, t.first, t.last)) return t.name;
    return kOtherTemplate;
}

// Favours the low ids: half the time the pick comes from the lower part alone. For 160 to 165 that
// part is 160 to (325 / 2) - 1 = 161, so 160 has a chance of 1/12 + 1/4 = 1/3 and 165 only 1/12.
// The range needs at least three ids, or the lower part would be empty.
int boxBuilderGame::returnRewardPossibilty(int startInt, int endInt) {
    const int a = between(startInt, endInt);
    return between(0, 1) == 1 ? between(startInt, (startInt + endInt) / 2 - 1) : a;
}

int boxBuilderGame::scaledPick(int start, int end) {
    const int item = returnRewardPossibilty(start, end);
    scaleItem = getItemSize(item);
    return item;
}

int boxBuilderGame::giveFoodReward() {
    // Of the seven values, two each lead to 60-66, 80-86 and 100-104, and one to 120-123, so the
    // last group is half as likely as each of the others.
    const int k = between(6, 12);
    int item = 0;
    if (k <= 7)
        item = between(60, 66);
    else if (k <= 9)
        item = between(80, 86);
    else if (k <= 11)
        item = between(100, 104);
    else
        item = between(120, 123);
    scaleItem = getItemSize(item);
    return item;
}

int boxBuilderGame::giveDrinkReward() {
    between(60, 66); // drawn and thrown away: the sequence of draws stays as it always was
    const int k = between(1, 4);
    // Three times in four one of 40 to 43, otherwise 44 or 45: a chance of 3/16 for each of the
    // first four and 1/8 for each of the last two.
    const int item = k <= 3 ? between(40, 43) : between(44, 45);
    scaleItem = getItemSize(item);
    return item;
}

// The first of the items not in stock yet; when all are, the other pick.
int boxBuilderGame::firstNotOwned(int first, int last, int (boxBuilderGame::*otherwise)()) {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Stock is only read here, so the same item can come again until its stock changes. Without a
    // hub the first item counts as not owned.
    for (int item = first; item <= last; ++item)
        if (!hub || hub->itemStockGet(item) == 0) {
            scaleItem = getItemSize(item);
            return item;
        }
    return (this->*otherwise)();
}

int boxBuilderGame::giveMaskReward() {
    return firstNotOwned(2, 6, &boxBuilderGame::giveSpraycanReward);
}

int boxBuilderGame::giveBlankedReward() {
    return firstNotOwned(21, 25, &boxBuilderGame::giveToothbrushReward);
}

void boxBuilderGame::buyBut(int butItem) {
    // The current list size goes in as the first argument, which is the index just past the last
    // entry; buyFlower does the same.
    ReturnInfo::addButToList(static_cast<int>(ReturnInfo::butsHave.get().size()), butItem, 0, true);
}

void boxBuilderGame::buyFlower(int flowerItem) {
    ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave.get().size()), flowerItem, 0, 0, 1,
                                0, true);
}

int boxBuilderGame::giveGardenReward() {
    // 90 in 100 are butterflies, 7 flowers and 3 fertilisers, the latter split 70, 20, 6 and 4
    // over 500 to 503. Butterflies and flowers enter the player's lists already at the draw.
    // scaleItem stays 0, so these spawns keep their template's scale.
    const int r = between(1, 100);
    if (r <= 90) {
        const int but = between(400, 410);
        buyBut(but);
        return but;
    }
    if (r <= 97) {
        const int flower = between(300, 311);
        buyFlower(flower);
        return flower;
    }
    const int r2 = between(1, 100);
    return r2 <= 70 ? 500 : r2 <= 90 ? 501 : r2 <= 96 ? 502 : 503;
}

int boxBuilderGame::rewardGiveLogic() {
    // Clears the size of the previous draw, which would otherwise stick to a pick that sets none.
    scaleItem = 0;
    const bool cup = gameIDget == cupgame;
    const RewardRanges r = rewardRanges(rewardComplexity);
    // The cup game looks up the fixed number 1, which lies in the crate range as long as
    // complexity is below 50, and so gets coin crates.
    int b = cup ? 1 : Random::range(0, r.end[garden]);
    if (rangeOf(r, b) != crate) {
        ++otherThanCoinsGeneratedThisTimes;
        // With the default bounds k is 1 to 3. Once that many non-crate numbers have come up, a
        // food or drink number is turned into a crate; sponges and later ranges pass.
        const int k = Random::range(coinsGeneratedBottomR, coinsGeneratedTopR);
        if (otherThanCoinsGeneratedThisTimes >= k && b <= r.end[drink]) b = r.start[crate];
    }
    // Rare prizes are held back: fourteen such numbers are redrawn among food to spray can, the
    // fifteenth stands and restarts the count. The redraw comes after the food and drink check, so
    // food drawn here stays food.
    if (b > r.start[mask]) {
        if (++itemGeneratedThisTimes == kRareStands)
            itemGeneratedThisTimes = 0;
        else
            b = cup ? 1 : Random::range(r.start[food], r.end[spray]);
    }
    switch (rangeOf(r, b)) {
    case crate: {
        ++cratesInArow;
        // The first two crates after a reset are coins, since 1 and 2 are below both 3 and 4. The
        // third is coins half the time, and the fourth at the latest becomes food or drink outside
        // the cup game.
        if (cratesInArow < between(3, 4)) return crateFab::coinsID;
        cratesInArow = 0;
        if (cup) return crateFab::coinsID;
        return between(0, 1) == 1 ? giveFoodReward() : giveDrinkReward();
    }
    case food:
        return giveFoodReward();
    case drink:
        return giveDrinkReward();
    case sponge:
        return giveSpongeReward();
    case toothbrush:
        return giveToothbrushReward();
    case spray:
        return giveSpraycanReward();
    case magnifier:
        return giveMagnifyReward();
    case mask:
        return giveMaskReward();
    case blanket:
        return giveBlankedReward();
    case garden:
        return giveGardenReward();
    default:
        return cup ? crateFab::coinsID : giveFoodReward();
    }
}

int boxBuilderGame::giveCoinAmount() {
    const int d = between(0, 100);
    for (const CoinStep& step : kCoinSteps)
        if (d <= step.upTo) {
            scaleItem = step.scale;
            return this->*step.amount;
        }
    // The table's last row takes every draw up to 100, so this is reached only if the table no
    // longer ends there.
    return coins200v;
}

engine::GameObject& boxBuilderGame::makeCrate(const engine::Prefab& from, int quantity) {
    // Without a template a bare object takes its place, so callers always get a spawn to put on
    // the belt.
    engine::GameObject& crate = from ? world().instantiate(from) : world().createObject("Crate");
    // The qualified name is needed because the member crateFab hides the type of the same name
    // inside this class. In crateFab::coinsID the lookup before :: skips the member, so it works
    // unqualified.
    if (auto* value = crate.getComponent<paw::crateFab>()) value->setCrateValues(quantity);
    return crate;
}

engine::GameObject& boxBuilderGame::makeItem(int item) {
    auto found = itemTemplates.find(getItemToSpawnForID(item));
    engine::GameObject& spawn =
        found != itemTemplates.end() ? world().instantiate(found->second) : world().createObject("Item");
    if (auto* value = spawn.getComponent<paw::crateFab>()) value->setItemValues(item);
    if (auto* picture = spawn.getComponentInChildren<engine::SpriteRenderer>(true)) {
        // Kinds whose template is shared by several ids and that need the sprite of their own id.
        // Butterflies are listed but leave through the first branch below: they keep the
        // template's sprite and differ by tint alone.
        const bool pictured = intIsInRange(item, 500, 503) || intIsInRange(item, 300, 311) ||
                              intIsInRange(item, 400, 411) || intIsInRange(item, 1, 6);
        ReturnInfo::Color32 tint = ReturnInfo::getItemColor(item);
        if (intIsInRange(item, 400, 411))
            tint = ReturnInfo::getButColor(item);
        else if (pictured)
            // Fertilisers are pictured with the garden, as in the reward window.
            picture->setSprite((intIsInRange(item, 500, 503) ? "Garden/" : "Items/") +
                               ReturnInfo::getItemImgName(item));
        picture->setColor(colorOf(tint));
        // The UI picture linked through toyPicture gets the same tint, so both views of the item
        // match.
        if (auto* shown = spawn.getComponent<toyPicture>(); shown && shown->picture)
            if (auto* image = shown->picture->getComponent<engine::Image>()) image->setColor(colorOf(tint));
    }
    return spawn;
}

// The spawn joins the belt at the spawn point.
void boxBuilderGame::makeSpawn(engine::GameObject& spawn) {
    // The callers have already raised the count, so the first spawn gets 1 at the end of its name.
    spawn.setName(spawn.name() + std::to_string(genereatedItemsCount));
    spawn.transform().setParent(&spawnItems->transform(), true);
    // Set after the parent, because a local scale is relative to the parent.
    if (scaleItem != 0) spawn.transform().setLocalScale({scaleItem, scaleItem, scaleItem});
    spawn.transform().setPosition(spawnItems->transform().position());
}

// Toothbrushes, sponges and drinks stand on their heavy end.
void boxBuilderGame::finishItem(engine::GameObject& item, int id) {
    engine::Ref<engine::GameObject> ref = &item;
    // The lambda captures nothing and takes its values as parameters: parameters are copied into
    // the coroutine and outlive the wait, while captures would die with the temporary lambda.
    startSequence([](engine::Ref<engine::GameObject> o, int itemID) -> engine::Sequence {
        co_await engine::wait(0.15f);
        // The belt may have been cleared during the wait, which is why a Ref is passed and checked
        // again here.
        if (!o) co_return;
        o->setActive(true);
        auto* body = o->getComponent<engine::Rigidbody2D>();
        if (!body) co_return;
        if (intIsInRange(itemID, 160, 165) || intIsInRange(itemID, 200, 205))
            body->setCenterOfMass({0, -1});
        else if (intIsInRange(itemID, 40, 45))
            body->setCenterOfMass({0, -0.5f});
    }(ref, id));
}

void boxBuilderGame::spawnItem() {
    const int r = rewardGiveLogic();
    // Has to follow the draw and precede makeSpawn, which puts the new count in the name.
    ++genereatedItemsCount;
    engine::GameObject* spawn = nullptr;
    if (r != crateFab::coinsID) {
        spawn = &makeItem(r);
    } else if (gameIDget == mainActivity) {
        ReturnInfo* hub = ReturnInfo::Instance();
        const int frequency = hub ? hub->getXpBalance(kCrateXpScene, 1, 0, 0, 0) : 2;
        // Frequency is the number of coin crates before an XP crate: with 2, as without a hub, two
        // coin crates are followed by one XP crate and the count starts over.
        if (countCrateXpRatio < frequency) {
            ++countCrateXpRatio;
            spawn = &makeCrate(crateFab, giveCoinAmount());
        } else {
            countCrateXpRatio = 0;
            const int q = hub ? hub->getXpBalance(kCrateXpScene, 0, 0, 0, 0) : 1;
            const int pick = between(0, 2);
            // A whole, half or third of the balance with equal odds, in whole numbers: q = 90
            // gives 90, 45 or 30. The size below is found by comparing the quantity again, so both
            // places must use the same divisions.
            const int quantity = pick == 1 ? q / 2 : pick == 0 ? q / 3 : q;
            spawn = &makeCrate(CrateXp, quantity);
            if (auto* value = spawn->getComponent<paw::crateFab>()) value->setIsXp();
            scaleItem = quantity == q / 3 ? kXpCrateThird : quantity == q / 2 ? kXpCrateHalf : kXpCrateWhole;
        }
    } else {
        spawn = &makeCrate(crateFab, giveCoinAmount());
    }
    makeSpawn(*spawn);
    // Crates need neither the delayed activation nor a shifted centre of mass.
    if (r != crateFab::coinsID) finishItem(*spawn, r);
}

} // namespace paw
