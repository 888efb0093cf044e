#include "tests/game/core/hub/HubFixture.hpp"

#include <vector>

namespace paw::test {
namespace {

using Stats = ReturnInfo::ItemStats;

struct Record {
    int id;
    Stats stats;
};

// Every catalogue entry at the default economy values.
const std::vector<Record>& catalogueAtDefaults() {
    static const std::vector<Record> rows{
        // masks and blankets
        {1, {11, 0, 3, 0, 0}},
        {2, {20, 0, 3, 0, 115}},
        {3, {25, 2, 3, 4, 230}},
        {4, {35, 5, 3, 6, 345}},
        {5, {40, 15, 3, 5, 460}},
        {6, {50, 11, 3, 4, 575}},
        {20, {20, 0, 3, 0, 0}},
        {21, {25, 0, 3, 0, 115}},
        {22, {30, 5, 3, 6, 230}},
        {23, {35, 5, 3, 4, 345}},
        {24, {40, 10, 3, 5, 460}},
        {25, {50, 25, 3, 5, 575}},
        // drinks
        {40, {3, 0, 2, 0, 27}},
        {41, {5, 0, 2, 0, 41}},
        {42, {7, 0, 2, 0, 54}},
        {43, {9, 1, 2, 5, 65}},
        {44, {11, 2, 2, 6, 75}},
        {45, {13, 16, 2, 3, 148}},
        // meats
        {60, {3, 0, 1, 0, 27}},
        {61, {5, 0, 1, 0, 41}},
        {62, {7, -1, 1, 5, 54}},
        {63, {9, 0, 1, 5, 65}},
        {64, {12, 1, 1, 5, 75}},
        {65, {13, 1, 1, 5, 82}},
        {66, {15, 2, 1, 5, 88}},
        // vegetables
        {80, {1, 0, 1, 5, 17}},
        {81, {2, 1, 1, 5, 26}},
        {82, {3, 1, 1, 5, 35}},
        {83, {4, 1, 1, 5, 42}},
        {84, {6, 1, 1, 5, 48}},
        {85, {6, 2, 1, 5, 53}},
        {86, {7, 3, 1, 5, 57}},
        // fruit
        {100, {1, 0, 1, 5, 18}},
        {101, {2, 1, 1, 4, 29}},
        {102, {3, 1, 1, 5, 38}},
        {103, {4, 2, 1, 4, 46}},
        {104, {5, 1, 1, 3, 53}},
        // sweets and the energy bar
        {120, {3, -1, 3, 2, 31}},
        {121, {5, -1, 3, 5, 47}},
        {122, {9, -1, 3, 5, 65}},
        {123, {12, -1, 3, 4, 76}},
        {124, {60, 60, 4, 5, 216}},
        {125, {30, 0, 3, 0, 104}},
        // magnifying glass
        {140, {9, 0, 5, 0, 21}},
        {141, {12, 0, 5, 0, 25}},
        {142, {18, 0, 5, 4, 32}},
        {143, {24, 1, 5, 4, 36}},
        {144, {30, 2, 5, 6, 40}},
        {145, {36, 2, 5, 4, 44}},
        // tooth brush
        {160, {9, 0, 6, 0, 20}},
        {161, {12, 0, 6, 0, 24}},
        {162, {18, 0, 6, 0, 30}},
        {163, {24, 0, 6, 0, 35}},
        {164, {30, 2, 6, 4, 39}},
        {165, {36, 2, 6, 5, 43}},
        // spray can
        {180, {9, 0, 5, 0, 19}},
        {181, {12, 0, 5, 0, 23}},
        {182, {18, 0, 5, 0, 29}},
        {183, {24, 0, 5, 0, 34}},
        {184, {30, 2, 5, 4, 38}},
        {185, {36, 2, 5, 6, 42}},
        // sponge
        {200, {9, 0, 6, 0, 17}},
        {201, {12, 0, 6, 0, 21}},
        {202, {18, 0, 6, 0, 27}},
        {203, {24, 0, 6, 5, 32}},
        {204, {30, 2, 6, 4, 36}},
        {205, {36, 2, 6, 5, 40}},
        // flowers
        {300, {25, 0, 0, 0, 65}},
        {301, {25, 0, 0, 0, 70}},
        {302, {25, 0, 0, 0, 74}},
        {303, {25, 0, 0, 0, 76}},
        {304, {25, 0, 0, 0, 81}},
        {305, {25, 0, 0, 0, 85}},
        {306, {25, 0, 0, 0, 92}},
        {307, {25, 0, 0, 0, 96}},
        {308, {25, 0, 0, 0, 99}},
        {309, {25, 0, 0, 0, 105}},
        {310, {25, 0, 0, 0, 110}},
        {311, {25, 0, 0, 0, 115}},
        // butterflies
        {400, {25, 0, 0, 0, 50}},
        {401, {25, 0, 0, 0, 55}},
        {402, {25, 0, 0, 0, 60}},
        {403, {25, 0, 0, 0, 65}},
        {404, {25, 0, 0, 0, 70}},
        {405, {25, 0, 0, 0, 70}},
        {406, {25, 0, 0, 0, 175}},
        {407, {25, 0, 0, 0, 250}},
        {408, {25, 0, 0, 0, 175}},
        {409, {25, 0, 0, 0, 90}},
        {410, {25, 0, 0, 0, 125}},
        {411, {25, 0, 0, 0, 511}},
        // fertilisers and garden extras
        {500, {25, 0, 0, 0, 125}},
        {501, {25, 0, 0, 0, 200}},
        {502, {25, 0, 0, 0, 330}},
        {503, {25, 0, 0, 0, 425}},
        {600, {25, 0, 0, 0, 250}},
        {601, {25, 0, 0, 0, 500}},
        {602, {25, 0, 0, 0, 1250}},
        {603, {25, 0, 0, 0, 2000}},
        {604, {25, 0, 0, 0, 125}},
        {605, {25, 0, 0, 0, 125}},
        // room toys
        {1000, {1, 0, 4, 0, 250}},
        {1001, {1, 0, 4, 0, 150}},
        {1002, {1, 0, 4, 0, 300}},
        {1003, {1, 0, 4, 0, 75}},
        {1004, {2, 0, 4, 0, 400}},
        {1005, {2, 0, 4, 0, 500}},
        {1006, {3, 0, 4, 0, 500}},
        {1007, {3, 0, 4, 0, 650}},
        {1008, {4, 0, 4, 0, 650}},
        {1009, {4, 0, 4, 0, 700}},
        {1010, {5, 0, 4, 0, 1250}},
        {1011, {5, 0, 4, 0, 1750}},
        // no entry
        {0, {0, 0, 3, 0, 50}},
        {7, {0, 0, 3, 0, 50}},
        {26, {0, 0, 3, 0, 50}},
        {46, {0, 0, 3, 0, 50}},
        {126, {0, 0, 3, 0, 50}},
        {146, {0, 0, 3, 0, 50}},
        {312, {0, 0, 3, 0, 50}},
        {700, {0, 0, 3, 0, 50}},
        {799, {0, 0, 3, 0, 50}},
        {1012, {0, 0, 3, 0, 50}},
        {9000, {0, 0, 3, 0, 50}},
        {-1, {0, 0, 3, 0, 50}},
    };
    return rows;
}

TEST_F(HubFixture, TheCatalogueAtTheDefaultValuesGivesEveryRecord) {
    ReturnInfo& hub = startGame();
    for (const Record& row : catalogueAtDefaults())
        EXPECT_EQ(hub.getItemsStats(row.id), row.stats) << "item " << row.id;
}

TEST_F(HubFixture, PricesAndGainsFollowTheEconomyValuesWithTheirRoundingRules) {
    ReturnInfo& hub = startGame();
    hub.defaultPriceForFoodWater = 375;
    EXPECT_EQ(hub.getItemsStats(84)[4], 672) << "1345.4999 rounds down before the halving";

    hub.defaultPriceForConsumables = 21;
    EXPECT_EQ(hub.getItemsStats(142)[4], 32) << "31.5 goes to the even 32";
    hub.defaultPriceForConsumables = 23;
    EXPECT_EQ(hub.getItemsStats(142)[4], 34) << "34.5 goes to the even 34";

    for (int f2 = 1; f2 <= 10; ++f2) {
        hub.defaultStatForFoodWaterSecond = f2;
        const int penalty = f2 <= 5 ? -1 : -2;
        for (int item : {62, 120, 121, 122, 123})
            EXPECT_EQ(hub.getItemsStats(item)[1], penalty) << "item " << item << " at F2 " << f2;
    }

    hub.defaultPriceForItem = 100;
    EXPECT_EQ(hub.getItemsStats(6)[4], 500);
    EXPECT_EQ(ReturnInfo::returnMultipliedRoundedInteger(5, 0.5f), 2);
    EXPECT_EQ(ReturnInfo::returnMultipliedRoundedInteger(7, 0.5f), 4);
}

TEST_F(HubFixture, ApparelPricesAndNaughtyGiftPrices) {
    ReturnInfo& hub = startGame();
    const int apparel[] = {293,  196,  228,  325, 488, 585, 260, 196, 683, 488, 1300,
                           1463, 1398, 1138, 813, 325, 650, 423, 358, 715, 228};
    for (int n = 1; n <= 21; ++n)
        EXPECT_EQ(ReturnInfo::getPetItemPrices(n), apparel[n - 1]) << "apparel " << n;
    EXPECT_EQ(ReturnInfo::getPetItemPrices(0), 650);
    EXPECT_EQ(ReturnInfo::getPetItemPrices(22), 650);

    for (int item : {9900, 9901, 9903, 9996, 9997})
        EXPECT_EQ(hub.naughtyItemsPrice(item), 0) << "the first of a day is free";
    hub.itemSendController(false);
    hub.itemSendController(false);
    EXPECT_EQ(hub.naughtyItemsPrice(9901), 20);
    EXPECT_EQ(hub.naughtyItemsPrice(9903), 20);
    EXPECT_EQ(hub.naughtyItemsPrice(9996), 30);
    EXPECT_EQ(hub.naughtyItemsPrice(9900), 10);
}

} // namespace
} // namespace paw::test
