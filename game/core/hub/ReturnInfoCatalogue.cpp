#include "engine/math/Mathf.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <array>

namespace paw {

namespace {

using Stats = ReturnInfo::ItemStats;

constexpr int kEnergy = 3;
constexpr int kFun = 4;
constexpr Stats kNoEntry{0, 0, 3, 0, 50};

int R(int value, float factor) {
    return ReturnInfo::returnMultipliedRoundedInteger(value, factor);
}

int floorOf(int value, float factor) {
    return engine::Mathf::floorToInt(static_cast<float>(value) * factor);
}

int half(int n) {
    return n / 2;
}

// Masks and blankets: fixed gains, energy first; the price grows by one item price per level.
struct SleepRow {
    int gain;
    int need2;
    int gain2;
};
constexpr std::array<SleepRow, 6> masks{
    {{11, 0, 0}, {20, 0, 0}, {25, 4, 2}, {35, 6, 5}, {40, 5, 15}, {50, 4, 11}}};
constexpr std::array<SleepRow, 6> blankets{
    {{20, 0, 0}, {25, 0, 0}, {30, 6, 5}, {35, 4, 5}, {40, 5, 10}, {50, 5, 25}}};

// Food and drinks: the first gain scales with the first food value, the second with the second;
// a negative second factor is floored so a treat's penalty never rounds away.
struct FoodRow {
    float a;
    int need2;
    float b;
    float p;
};
constexpr std::array<FoodRow, 6> drinks{{{1, 0, 0, 1},
                                         {1.68f, 0, 0, 1.51f},
                                         {2.35f, 0, 0, 2},
                                         {3, 5, 0.4f, 2.4f},
                                         {3.68f, 6, 1, 2.76f},
                                         {4.35f, 3, 8, 5.5f}}};
constexpr std::array<FoodRow, 7> meats{{{1, 0, 0, 1},
                                        {1.68f, 0, 0, 1.51f},
                                        {2.35f, 5, -0.2f, 2},
                                        {3, 5, 0.2f, 2.4f},
                                        {3.86f, 5, 0.4f, 2.76f},
                                        {4.35f, 5, 0.6f, 3.05f},
                                        {5, 5, 1, 3.25f}}};
// Vegetables cost the meat factors times 1.3, multiplied in single precision.
constexpr float kVeg = 1.3f;
constexpr std::array<FoodRow, 7> vegetables{{{1, 5, 0.2f, 1 * kVeg},
                                             {1.68f, 5, 0.4f, 1.51f * kVeg},
                                             {2.35f, 5, 0.6f, 2 * kVeg},
                                             {3, 5, 0.6f, 2.4f * kVeg},
                                             {3.86f, 5, 0.6f, 2.76f * kVeg},
                                             {4.35f, 5, 0.8f, 3.05f * kVeg},
                                             {5, 5, 1.4f, 3.25f * kVeg}}};
constexpr std::array<FoodRow, 5> fruit{{{1, 5, 0.2f, 1.35f},
                                        {1.68f, 4, 0.4f, 2.16f},
                                        {2.35f, 5, 0.6f, 2.862f},
                                        {3, 4, 0.8f, 3.4425f},
                                        {3.68f, 3, 0.4f, 3.969f}}};
constexpr std::array<FoodRow, 4> sweets{
    {{1, 2, -0.2f, 1.15f}, {1.6f, 5, -0.2f, 1.75f}, {3, 5, -0.2f, 2.4f}, {4, 4, -0.2f, 2.8f}}};

// The four tools share their first gains by level; each family has its prices and second needs.
constexpr std::array<int, 6> toolGains{3, 4, 6, 8, 10, 12};
struct ToolLevel {
    float p;
    int need2;
    float b;
};
struct ToolFamily {
    int first;
    int need;
    std::array<ToolLevel, 6> levels;
};
constexpr std::array<ToolFamily, 4> tools{{
    {140, 5, {{{1, 0, 0}, {1.2f, 0, 0}, {1.5f, 4, 0.2f}, {1.7f, 4, 0.4f}, {1.9f, 6, 1}, {2.1f, 4, 1}}}},
    {160, 6, {{{0.95f, 0, 0}, {1.15f, 0, 0}, {1.45f, 0, 0}, {1.65f, 0, 0}, {1.85f, 4, 1}, {2.05f, 5, 1}}}},
    {180, 5, {{{0.9f, 0, 0}, {1.1f, 0, 0}, {1.4f, 0, 0}, {1.6f, 0, 0}, {1.8f, 4, 1}, {2, 6, 1}}}},
    {200, 6, {{{0.8f, 0, 0}, {1, 0, 0}, {1.3f, 0, 0}, {1.5f, 5, 0.2f}, {1.7f, 4, 1}, {1.9f, 5, 1}}}},
}};

// Garden families and toys have fixed prices.
struct PricedFamily {
    int first;
    std::array<int, 12> prices;
    int count;
};
constexpr std::array<PricedFamily, 4> garden{{
    {300, {65, 70, 74, 76, 81, 85, 92, 96, 99, 105, 110, 115}, 12},
    {400, {50, 55, 60, 65, 70, 70, 175, 250, 175, 90, 125, 511}, 12},
    {500, {125, 200, 330, 425}, 4},
    {600, {250, 500, 1250, 2000, 125, 125}, 6},
}};
constexpr std::array<int, 12> toyFun{1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
constexpr std::array<int, 12> toyPrices{250, 150, 300, 75, 400, 500, 500, 650, 650, 700, 1250, 1750};

constexpr std::array<int, 21> apparelPrices{293,  196,  228,  325, 488, 585, 260, 196, 683, 488, 1300,
                                            1463, 1398, 1138, 813, 325, 650, 423, 358, 715, 228};

template <size_t N> bool inFamily(int item, int first) {
    return item >= first && item < first + static_cast<int>(N);
}

} // namespace

int ReturnInfo::returnMultipliedRoundedInteger(int value, float factor) {
    const float product = static_cast<float>(value) * factor;
    return static_cast<int>(engine::Mathf::round(static_cast<double>(product)));
}

ReturnInfo::ItemStats ReturnInfo::getItemsStats(int item) {
    const int Pi = defaultPriceForItem, Pf = defaultPriceForFoodWater, Pc = defaultPriceForConsumables;
    const int F1 = defaultStatForFoodWaterFirst, F2 = defaultStatForFoodWaterSecond;
    const int C1 = defaultStatForConsumablesFirst, C2 = defaultStatForConsumablesSecond;

    auto sleep = [&](const std::array<SleepRow, 6>& rows, int first) {
        const int level = item - first + 1;
        const SleepRow& r = rows[static_cast<size_t>(level - 1)];
        return Stats{r.gain, r.gain2, kEnergy, r.need2, Pi * (level - 1)};
    };
    auto food = [&](const FoodRow& r, int need1, bool halved) {
        const int second = r.b < 0 ? floorOf(F2, r.b) : R(F2, r.b);
        if (halved) return Stats{half(R(F1, r.a)), second, need1, r.need2, half(R(Pf, r.p))};
        return Stats{R(F1, r.a), second, need1, r.need2, R(Pf, r.p)};
    };

    if (inFamily<6>(item, 1)) return sleep(masks, 1);
    if (inFamily<6>(item, 20)) return sleep(blankets, 20);
    if (inFamily<6>(item, 40)) return food(drinks[static_cast<size_t>(item - 40)], 2, false);
    if (inFamily<7>(item, 60)) return food(meats[static_cast<size_t>(item - 60)], 1, false);
    if (inFamily<7>(item, 80)) return food(vegetables[static_cast<size_t>(item - 80)], 1, true);
    if (inFamily<5>(item, 100)) return food(fruit[static_cast<size_t>(item - 100)], 1, true);
    if (inFamily<4>(item, 120)) return food(sweets[static_cast<size_t>(item - 120)], kEnergy, false);
    if (item == static_cast<int>(Items::GoodBoyTreat)) return Stats{R(F1, 20), R(F1, 20), 4, 5, R(Pf, 8)};
    if (item == static_cast<int>(Items::EnergyBar)) return Stats{30, 0, kEnergy, 0, R(Pf, 3.85f)};
    for (const ToolFamily& family : tools) {
        if (!inFamily<6>(item, family.first)) continue;
        const size_t level = static_cast<size_t>(item - family.first);
        const ToolLevel& l = family.levels[level];
        return Stats{R(C1, static_cast<float>(toolGains[level])), R(C2, l.b), family.need, l.need2,
                     R(Pc, l.p)};
    }
    for (const PricedFamily& family : garden)
        if (item >= family.first && item < family.first + family.count)
            return Stats{25, 0, 0, 0, family.prices[static_cast<size_t>(item - family.first)]};
    if (inFamily<12>(item, 1000)) {
        const size_t toy = static_cast<size_t>(item - 1000);
        return Stats{toyFun[toy], 0, kFun, 0, toyPrices[toy]};
    }
    return kNoEntry;
}

int ReturnInfo::getPetItemPrices(int petItem) {
    if (petItem < 1 || petItem > static_cast<int>(apparelPrices.size())) return 650;
    return apparelPrices[static_cast<size_t>(petItem - 1)];
}

int ReturnInfo::naughtyItemsPrice(int item) {
    const int sent = E3getInt(keys::socialItemsSent, 0);
    switch (static_cast<socialItems>(item)) {
    case socialItems::chick2:
    case socialItems::anonymusLetter:
        return sent * 10;
    case socialItems::poop2:
        return sent * 15;
    default:
        return sent * 5;
    }
}

} // namespace paw
