/*
 * Exercises the hub's accessors for pets: names, the love reaction, worn and kept items, light,
 * sleep state, snacks and default stats. Several of them work on the pet named by the static
 * ReturnInfo::getBreed, so switching that value switches the data they read. The fixture starts
 * the game before a test and restores the breed afterwards, because a static would carry over into
 * the next test.
 */
#include "tests/game/core/hub/HubFixture.hpp"

#include <fstream>

namespace paw::test {
namespace {

struct PetAccessors : HubFixture {
    ReturnInfo* hub = nullptr;
    void SetUp() override { hub = &startGame(); }
    void TearDown() override { ReturnInfo::getBreed = breeds::borderCollie; }
};

TEST_F(PetAccessors, UnnamedPetsReadTheirDefaultNamesNamedOnesTheirOwn) {
    EXPECT_EQ(hub->returnBreedNameForBreed(breeds::borderCollie), "Zevi");
    EXPECT_EQ(hub->returnBreedNameForBreed(breeds::shibaInu), "Bramzo");
    EXPECT_EQ(hub->returnBreedNameForBreed("cassy"), "");
    // The chosen name equals another breed's key on purpose: it has to come back as a plain name,
    // not be looked up as a breed.
    hub->saveBreedNameToSharedPref(breeds::shibaInu, "bordercolli");
    hub->setDefaultBreed(breeds::shibaInu);
    EXPECT_EQ(hub->returnBreedName(), "bordercolli");
    EXPECT_EQ(hub->returnBreedOfficialName(), "Shiba Inu");
    EXPECT_EQ(prefs().getString(keys::breed), breeds::shibaInu);
}

// The first call returns true and uses up the reward, so asking is not a mere read. resetLoveSnack
// makes the next call return true again.
TEST_F(PetAccessors, TheLoveReactionIsRewardedOnceBetweenTwoSnacks) {
    EXPECT_TRUE(hub->loveYouSaidResetOnSnack());
    EXPECT_FALSE(hub->loveYouSaidResetOnSnack());
    EXPECT_FALSE(hub->loveYouSaidResetOnSnack());
    hub->resetLoveSnack();
    EXPECT_TRUE(hub->loveYouSaidResetOnSnack());
}

TEST_F(PetAccessors, KeptItemsToggleHatAndGlassesAreWornPerPet) {
    hub->itemsSavedForPetList = {4, 9};
    // Type 3 toggles an item in the kept list: the first call adds 7, the second removes it, and 4
    // goes because it was already there. Types 1 and 2 instead store a single worn item for the
    // current pet.
    hub->apperalSetItem(3, 7);
    hub->apperalSetItem(3, 7);
    EXPECT_EQ(hub->itemsSavedForPetList, (ReturnInfo::IntList{4, 9}));
    hub->apperalSetItem(3, 4);
    EXPECT_EQ(hub->itemsSavedForPetList, (ReturnInfo::IntList{9}));
    hub->apperalSetItem(1, 301);
    hub->apperalSetItem(2, 302);
    EXPECT_EQ(hub->apperalSetItemReturn1(), 301);
    EXPECT_EQ(hub->apperalSetItemReturn2(), 302);
    ReturnInfo::getBreed = breeds::shibaInu;
    // The second pet has nothing on, so the accessor reads 0.
    EXPECT_EQ(hub->apperalSetItemReturn1(), 0);
}

TEST_F(PetAccessors, AFreshInstallHasTheLightOnAnAwakePetAndNoSnack) {
    EXPECT_EQ(hub->isLightOn(), 1);
    EXPECT_EQ(hub->getStatesPet(1), 0);
    EXPECT_FALSE(hub->canGiveSnack());
    hub->setLight(0);
    hub->saveStatesPet(1, 1);
    hub->setHasSnack(1);
    EXPECT_FALSE(prefs().hasUnsavedChanges()) << "each of these saves the preferences";
    EXPECT_EQ(hub->isLightOn(), 0);
    EXPECT_EQ(hub->getStatesPet(1), 1);
    EXPECT_TRUE(hub->canGiveSnack());
}

TEST_F(PetAccessors, TheSecondBreedsVideoInTheDataFolderCountsForAnyBreed) {
    EXPECT_FALSE(hub->isBreedDownloaded(breeds::borderCollie));
    // The temporary stream closes at the end of this statement, so the file exists before the next
    // check.
    std::ofstream(game.dataDir() / "shibainumain.mp4") << "video";
    EXPECT_TRUE(hub->isBreedDownloaded(breeds::borderCollie));
}

TEST_F(PetAccessors, DefaultCharacterStatsFollowTheBreedNumber) {
    EXPECT_EQ(hub->getDefaultRpgValueForPet(3, 1), 16);
    EXPECT_EQ(hub->getDefaultRpgValueForPet(5, 2), 90);
    EXPECT_EQ(hub->getDefaultRpgValueForPet(9, 1), 120);
    EXPECT_EQ(hub->getDefaultRpgValueForPet(1, 3), 80);
}

} // namespace
} // namespace paw::test
