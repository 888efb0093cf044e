/*
 * Plays the adoption of a new pet through taps on a gift box in the home scene's naming window.
 * Tests open the window with a chosen breed, tap until the box opens on the fifth press, then
 * advance the clock to reach each timed step: the pet's picture, its shine and hop, the adoption
 * line, the request for a name and the hiding of the box. Results are read from the box's own
 * objects, the saved breed and the flag that carries a pet change between scenes.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/newpet/onBoxClicky.hpp"
#include "game/pet/touch/setActiveDog.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw::test {
namespace {

constexpr std::string_view kAdopted = "Congratulations!\nYou adopted a new pet:  ";

struct AdoptionBox : PetFixture {
    onBoxClicky* box = nullptr;

    // The naming window as the tutorial opens it, with the current breed of the test.
    void open(std::string_view breed) {
        becomeReady();
        ReturnInfo::getBreed = breed;
        world().find("Canvas")->transform().find("NameYourPet_NOFF")->gameObject().setActive(true);
        game.frame();
        // The box is looked up only after the window is active and a frame has run. A failed
        // assertion here leaves just this function, so the test would go on with a null box.
        engine::GameObject* object = game.find("giftBox");
        ASSERT_NE(object, nullptr);
        box = object->getComponent<onBoxClicky>();
    }
    // A tap that misses ends this loop but not the calling test.
    void press(int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(game.tap("giftBox"));
    }
    bool petShown() { return box->dogAnimator->gameObject().activeSelf(); }
    // The box's parent, which is what disappears at the end. The name field must lie outside it,
    // since it is still expected to be visible then.
    engine::GameObject& cover() { return box->transform().parent()->gameObject(); }
};

TEST_F(AdoptionBox, OpensOnTheFifthPressAndLaterPressesOnlyClickSilently) {
    open(breeds::borderCollie);
    press(4);
    EXPECT_FALSE(petShown());
    EXPECT_TRUE(box->boxShakeSfx->enabled());
    EXPECT_TRUE(box->onClickFx->activeSelf());
    press(1);
    EXPECT_EQ(box->clickCount, 5);
    EXPECT_TRUE(petShown());
    EXPECT_TRUE(box->openBoxSfx->activeSelf());
    EXPECT_TRUE(box->fireworks->activeSelf());
    EXPECT_FALSE(box->onClickFx->activeSelf()) << "the click effect goes when the box opens";
    EXPECT_FALSE(box->boxShakeSfx->enabled()) << "later presses are silent";
    press(1);
    EXPECT_EQ(box->clickCount, 6);
    EXPECT_FALSE(box->onClickFx->activeSelf()) << "a sixth press shows no click effect";
    EXPECT_FALSE(box->boxShakeSfx->enabled());
}

// The opened box shows the current breed's picture at once, then the shine behind it and the hop.
TEST_F(AdoptionBox, TheOpenedBoxShowsTheBreedThenItsShineAndItsHop) {
    open(breeds::shibaInu);
    press(5);
    auto& shown = *box->dogAnimator->gameObject().getComponent<setActiveDog>();
    // One frame is enough for the picture, while the shine and the hop need shineAfter more
    // seconds. Checking the "still" state first proves that the hop starts later.
    game.frame();
    EXPECT_TRUE(shown.ShibaInu->activeSelf());
    EXPECT_FALSE(shown.BorderCollie->activeSelf());
    EXPECT_FALSE(shown.shineRays->activeSelf());
    EXPECT_EQ(box->dogAnimator->currentStateName(), "still");
    game.advance(setActiveDog::shineAfter);
    EXPECT_TRUE(shown.shineRays->activeSelf());
    EXPECT_EQ(box->dogAnimator->currentStateName(), "hop");
}

// One adoption: the breed current when the box opens, the name shown in the line, the breed
// expected in the save afterwards and whether a pet change is flagged.
struct Adoption {
    std::string_view breed, named, savedBreed;
    bool changed;
};

struct AdoptionOfBreed : AdoptionBox, testing::WithParamInterface<Adoption> {};

TEST_P(AdoptionOfBreed, NamesTheBreedAndMakesTheShibaInuCurrentOnlyWhenItIsTheBreed) {
    const Adoption& c = GetParam();
    open(c.breed);
    // The save starts as the Border Collie, so a Shiba Inu found there later was written by the
    // opening. The unknown breed "puppy" gets the Border Collie's name and leaves the save and the
    // flag as they were.
    game.preferences().setString(keys::breed, breeds::borderCollie);
    press(5);
    EXPECT_EQ(box->textIntro->text(), "") << "the line waits 0.7 s";
    game.advance(0.7);
    EXPECT_EQ(box->textIntro->text(), std::string(kAdopted) + std::string(c.named));
    EXPECT_EQ(game.preferences().getString(keys::breed), c.savedBreed);
    EXPECT_EQ(BetweenScenesSave::Instance()->hasChangedPet, c.changed);
}

// The breed becomes part of the test's name, so each value needs a different breed made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Breeds, AdoptionOfBreed,
    testing::Values(Adoption{breeds::shibaInu, onBoxClicky::shibaInuName, breeds::shibaInu, true},
                    Adoption{breeds::borderCollie, onBoxClicky::borderCollieName, breeds::borderCollie,
                             false},
                    Adoption{"puppy", onBoxClicky::borderCollieName, breeds::borderCollie, false}),
    [](const testing::TestParamInfo<Adoption>& info) { return std::string(info.param.breed); });

TEST_F(AdoptionBox, AsksForTheNameAndHidesItself9SecondsAfterTheFifthPress) {
    open(breeds::borderCollie);
    press(5);
    // The waits add up from the fifth press: 6.9 s is just too early for the request, 7.0 s shows
    // it, 8.9 s still shows the cover and 9.0 s hides it.
    game.advance(6.9);
    EXPECT_NE(box->textIntro->text(), "Please, name your pet!");
    game.advance(0.1);
    EXPECT_EQ(box->textIntro->text(), "Please, name your pet!");
    game.advance(1.9);
    EXPECT_TRUE(cover().activeSelf());
    game.advance(0.1);
    EXPECT_FALSE(cover().activeSelf());
    EXPECT_TRUE(box->writeNameHere->activeInHierarchy()) << "the name box stays";
}

} // namespace
} // namespace paw::test
