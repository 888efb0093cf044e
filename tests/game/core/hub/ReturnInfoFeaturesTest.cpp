#include "tests/game/core/hub/HubFixture.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/BonusToys.hpp"

namespace paw::test {
namespace {

struct FeaturesFixture : HubFixture {
    ReturnInfo* hub = nullptr;
    void SetUp() override { hub = &startGame(); }
    void setXp(std::string_view breed, int xp) { save().saveInt(keys::forBreed(keys::currentxp, breed), xp); }
};

TEST_F(FeaturesFixture, FeaturesOpenAtTheirLevelOrOnceBought) {
    struct Row {
        int xp;
        int feature;
        bool open;
    };
    // Levels 2, 13, 14, 17 and 18 start at 250, 5750, 6500, 17750 and 23000 XP.
    for (const Row& row :
         {Row{5750, 14, false}, Row{5750, 15, false}, Row{6500, 14, true}, Row{6500, 15, true},
          Row{17750, 18, false}, Row{23000, 18, true}, Row{23000, 19, true}, Row{250, 4, false},
          Row{750, 4, true}, Row{23000, 5000, false}}) {
        setXp(breeds::borderCollie, row.xp);
        EXPECT_EQ(hub->isFeatureUnlocked(row.feature), row.open)
            << "feature " << row.feature << " at " << row.xp;
    }
    setXp(breeds::borderCollie, 250);
    save().saveInt("featureState4", 1);
    EXPECT_TRUE(hub->isFeatureUnlocked(4));
    EXPECT_FALSE(hub->isFeatureUnlocked(7));

    struct Price {
        int feature, level, price;
    };
    for (Price p : {Price{4, 4, 500}, Price{7, 7, 750}, Price{10, 10, 1250}, Price{14, 14, 7500},
                    Price{15, 14, 7500}, Price{18, 18, 5500}, Price{19, 18, 5500}, Price{12, 12, 0}}) {
        EXPECT_EQ(ReturnInfo::featureUnlockLevelAt(p.feature), p.level) << p.feature;
        EXPECT_EQ(ReturnInfo::getFeatureUnlockCost(p.feature), p.price) << p.feature;
    }
}

TEST_F(FeaturesFixture, ABonusMarkOpensItsToyAtAnyLevel) {
    setXp(breeds::borderCollie, 0);
    for (std::string_view toy : {bonusToys::bone1, bonusToys::bone2, bonusToys::catToy1, bonusToys::catToy2})
        EXPECT_FALSE(hub->isThisBought(toy)) << toy;
    hub->setItemBought(bonusToys::catToy2, 1);
    EXPECT_EQ(save().loadInt("bonusCatToy2"), 1);
    EXPECT_TRUE(hub->isThisBought(bonusToys::catToy2));
    EXPECT_FALSE(hub->isThisBought(bonusToys::catToy1));

    hub->setItemBought("bonusHat", 1);
    EXPECT_FALSE(save().exists("bonusHat"));
    EXPECT_FALSE(hub->isThisBought("bonusHat"));

    setXp(breeds::borderCollie, 6500);
    EXPECT_TRUE(hub->isThisBought(bonusToys::bone2)) << "the level opens it without a mark";
}

TEST_F(FeaturesFixture, TheSecondBreedOpensAtTheFirstBreedsLevelTwentyWhoeverIsPlaying) {
    for (std::string_view current : {breeds::borderCollie, breeds::shibaInu}) {
        ReturnInfo::getBreed = std::string(current);
        setXp(breeds::shibaInu, 90000);
        setXp(breeds::borderCollie, 33749);
        EXPECT_FALSE(hub->isBreedBoughtUnlocked(breeds::shibaInu)) << current;
        setXp(breeds::borderCollie, 33750);
        EXPECT_TRUE(hub->isBreedBoughtUnlocked(breeds::shibaInu)) << current;
        EXPECT_FALSE(hub->isBreedBoughtUnlocked(breeds::borderCollie)) << current;
    }
    ReturnInfo::getBreed = std::string(breeds::borderCollie);
}

TEST_F(FeaturesFixture, TheBoneGateOpensOncePerDayOfServerTime) {
    const std::int64_t day0 = 1768478400000;
    CloudGet::unixTime = day0;
    EXPECT_TRUE(hub->hasEnoughTimePassedForBoneCollection(1001)) << "the first use passes";
    EXPECT_EQ(save().loadLong("serverUnixBoneCat1001"), day0);
    EXPECT_TRUE(hub->hasEnoughTimePassedForBoneCollection(1002)) << "each treat has its own gate";

    game.clock().advance(48 * 3600.0);
    EXPECT_FALSE(hub->hasEnoughTimePassedForBoneCollection(1001)) << "the device clock does not count";
    CloudGet::unixTime = day0 + 86400 * 1000 + 999;
    EXPECT_FALSE(hub->hasEnoughTimePassedForBoneCollection(1001));
    CloudGet::unixTime = day0 + 86401 * 1000;
    EXPECT_TRUE(hub->hasEnoughTimePassedForBoneCollection(1001));
    EXPECT_FALSE(hub->hasEnoughTimePassedForBoneCollection(1001));
    CloudGet::unixTime = 0;
}

} // namespace
} // namespace paw::test
