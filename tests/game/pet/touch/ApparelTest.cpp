/*
 * Dresses the pet by writing item numbers into the preferences or the save file, brings it up with
 * readyAs, and reads the outcome from active flags, animator states and pending invokes. The items
 * must be stored before readyAs, since the tests look at the dressing right after it. The later
 * tests drive the pet out of its main loop with a sit and back again, because the hat, the cloud
 * and the delayed show depend on that loop. The sync test compares the hat's base animation with
 * the time of the pet's video.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/touch/setAnimatorForHatsBreed.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"

namespace paw::test {
namespace {

struct Apparel : PetFixture {
    // The numbers go under keys made from the breed, so the breed passed here has to be the one
    // later given to readyAs. A 0 means that slot is bare.
    void wear(std::string_view breed, int hat, int glasses) {
        game.preferences().setInt(keys::forBreed("apperalSetItemReturn1", breed), hat);
        game.preferences().setInt(keys::forBreed("apperalSetItemReturn2", breed), glasses);
    }
    setDogApperalOnStart& dressing() { return *world().findObjectOfType<setDogApperalOnStart>(); }
    apperalAnimator& clothes() { return *pet->apperalAnimatorS; }
    // Which models of a holder are on, 1-based.
    static std::vector<int> shown(const engine::GameObject& holder) {
        std::vector<int> on;
        // Reads activeSelf, not the state in the hierarchy, so a model that is on still counts
        // under a holder that is off. Children off, on, off, off, on give {2, 5}, in child order.
        for (size_t i = 0; i < holder.transform().childCount(); ++i)
            if (holder.transform().getChild(i)->gameObject().activeSelf())
                on.push_back(static_cast<int>(i) + 1);
        return on;
    }
};

// An empty shownModels means more than no model: the test then also expects the breed's holder and
// the whole hat slot to be off.
struct HatCase {
    const char* breed;
    int hat;
    std::vector<int> shownModels;
};

struct Dressing : Apparel, ::testing::WithParamInterface<HatCase> {};
struct Placement : Apparel, ::testing::WithParamInterface<const char*> {};

TEST_P(Dressing, AWornHatShowsItsModelAndOutOfRangeNothing) {
    const HatCase& c = GetParam();
    wear(c.breed, c.hat, 0);
    readyAs(c.breed);
    const bool second = std::string_view(c.breed) == "shibainu";
    engine::GameObject& holder = second ? *dressing().Apperal1_ShibaInu : *dressing().Apperal1_BorderCollie;
    // The second breed's models lie one level deeper, under the holder's first child, while the
    // first breed's are direct children of the holder. Counting the holder's own children for both
    // would report the wrapper instead of the models.
    engine::GameObject& models = second ? holder.transform().getChild(0)->gameObject() : holder;
    EXPECT_EQ(shown(models), c.shownModels);
    EXPECT_EQ(dressing().Apperal1->activeSelf(), !c.shownModels.empty());
    EXPECT_EQ(holder.activeSelf(), !c.shownModels.empty());
    EXPECT_FALSE(dressing().Apperal2->activeSelf()) << "no glasses worn";
}

// For the first breed, 1 and 11 are shown while 0 and 12, one step outside them, show nothing. The
// second breed gets one number inside and the same 12 outside.
INSTANTIATE_TEST_SUITE_P(Table, Dressing,
                         ::testing::Values(HatCase{"bordercolli", 1, {1}}, HatCase{"bordercolli", 11, {11}},
                                           HatCase{"bordercolli", 0, {}}, HatCase{"bordercolli", 12, {}},
                                           HatCase{"shibainu", 3, {3}}, HatCase{"shibainu", 12, {}}));

TEST_F(Apparel, TheKeptListShowsItsSmallPetsAndSkipsOthers) {
    // The list is saved out of order with 9 in the middle. The expected {2, 5} follows the child
    // order that shown walks, and 9 switches on no model.
    game.saveFile().saveIntList(keys::forBreed(keys::itemsSavedForPetList, breeds::borderCollie), {2, 9, 5});
    readyAs("bordercolli");
    EXPECT_TRUE(dressing().PetsItems->activeSelf());
    EXPECT_EQ(shown(*dressing().PetsItems), (std::vector<int>{2, 5}));
}

TEST_F(Apparel, WithoutAWornItemNoCloudAndShowingAgainDoesNothing) {
    readyAs("bordercolli");
    // The sit is the same reaction that brings the cloud out in the next test; here it must not,
    // as neither slot holds an item.
    pet->CommandReactionSit();
    game.frame();
    EXPECT_FALSE(clothes().CLOUDY_NOFF->activeSelf());
    clothes().startApperalShowEverything();
    // With items worn, a show asked for outside the main loop stays pending. With none there must
    // be nothing left to retry.
    EXPECT_FALSE(clothes().isInvoking("startApperalShowEverything"));
    EXPECT_FALSE(clothes().Apperal1_NOFF->activeSelf());
}

TEST_F(Apparel, AReactionLowersTheHatIntoTheCloudAndIdleRaisesIt) {
    wear(breeds::borderCollie, 3, 0);
    readyAs("bordercolli");
    game.advance(0.5);
    EXPECT_EQ(pet->hatUpDownAnimator->currentStateName(), "up");
    EXPECT_EQ(pet->hatAnimatorBase->currentStateName(), "Bcolli2");
    pet->CommandReactionSit();
    game.advance(0.5);
    EXPECT_TRUE(clothes().CLOUDY_NOFF->activeSelf());
    EXPECT_EQ(pet->hatUpDownAnimator->currentStateName(), "down");
    // The flag marks the return to the main loop, and the half second after it gives the hat time
    // to rise and the cloud time to finish its way out.
    runUntil([this] { return pet->toMainLoop; }, 15);
    game.advance(0.5);
    EXPECT_EQ(pet->hatUpDownAnimator->currentStateName(), "up");
    EXPECT_FALSE(clothes().CLOUDY_NOFF->activeSelf()) << "the cloud's out ends it";
}

// The lowered hat sinks into the cloud's middle, for either breed, and the glasses keep their size.
TEST_P(Placement, TheCloudSitsUnderTheHatAndTheGlassesKeepTheirScale) {
    const char* breed = GetParam();
    wear(breed, 3, 2);
    readyAs(breed);
    pet->CommandReactionSit();
    game.advance(0.5);
    // An assertion that stops the test, because the positions compared below mean little while the
    // cloud is not showing.
    ASSERT_TRUE(clothes().CLOUDY_NOFF->activeInHierarchy());
    const engine::Vector2 cloud = clothes().CLOUDY_NOFF->rectTransform()->anchoredPosition();
    const bool second = std::string_view(breed) == "shibainu";
    const engine::Transform& hat = (second ? dressing().Apperal1_ShibaInu : dressing().Apperal1_BorderCollie)->transform();
    EXPECT_EQ(cloud.x, hat.localPosition().x);
    const engine::Transform& upDown = pet->hatUpDownAnimator->transform();
    // The hat's height comes from two places, the holder's own offset and the offset the up-down
    // animator has reached, so both are added. This holds after the half second above, once the
    // hat is down.
    EXPECT_NEAR(cloud.y, hat.localPosition().y + upDown.localPosition().y, 1) << "the hat is down in it";
    const engine::GameObject& glasses = second ? *dressing().Apperal2_ShibaInu : *dressing().Apperal2_BorderCollie;
    EXPECT_EQ(glasses.transform().localScale(), (engine::Vector3{1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Breeds, Placement, ::testing::Values("bordercolli", "shibainu"));

TEST_F(Apparel, TheHeadMotionIsPutBackBeyondTheDriftButNotDuringAJumpOrDown) {
    wear(breeds::borderCollie, 3, 0);
    readyAs("bordercolli");
    game.advance(2);
    setAnimatorForHatsBreed& sync = *clothes().hatsUpdate;
    engine::Animator& base = *pet->hatAnimatorBase;
    EXPECT_FLOAT_EQ(sync.videoMainDuration, 620 * 23.976f);
    // Turns the video time into the animation's 0 to 1 range: 6 gives 0, 316 gives 0.5 and 626
    // gives 1. It reads the time when called, so each check uses the video's place at that moment.
    const auto expected = [this] { return (pet->currentTimePluginget() - 6) / 620.0f; };
    EXPECT_NEAR(sync.expectedTime(), expected(), 1e-6);
    EXPECT_NEAR(base.normalizedTime(), expected(), 0.0016f + 2.0f / 620) << "kept in step";

    // Pushed ahead: put back at the video's place within the frame.
    base.play("Bcolli2", expected() + 0.01f);
    // The push of 0.01 is about three times the tolerance below, 0.0016 + 1/620 = 0.0032, so the
    // check passes only if this one frame corrects it.
    game.frame();
    EXPECT_NEAR(base.normalizedTime(), expected(), 0.0016f + 1.0f / 620);

    // The same push again, now with "down" set: over half of it must survive the frame. Clearing
    // the flag is then enough for the next frame to correct it.
    base.setBool("down", true);
    base.play("Bcolli2", expected() + 0.01f);
    game.frame();
    EXPECT_GT(base.normalizedTime() - expected(), 0.005f) << "left alone while down";
    base.setBool("down", false);
    game.frame();
    EXPECT_NEAR(base.normalizedTime(), expected(), 0.0016f + 1.0f / 620);

    // A poke bounces the hat, left alone meanwhile; the bounce's end puts it back in step.
    pet->apperalItemOnHeadAndPoke();
    game.frame();
    EXPECT_EQ(base.currentStateName(), "jump");
    // The bounce is still running after 0.2 s and over by 0.7 s, so the two checks fall on either
    // side of its end.
    game.advance(0.2f);
    EXPECT_EQ(base.currentStateName(), "jump") << "the sync leaves a bounce alone";
    game.advance(0.5f);
    EXPECT_EQ(base.currentStateName(), "Bcolli2");
    EXPECT_FALSE(base.getBool("jump"));
    EXPECT_NEAR(base.normalizedTime(), expected(), 0.0016f + 1.0f / 620);
}

TEST_F(Apparel, ShowAgainRetriesUntilTheMainLoopAndHideCancelsIt) {
    wear(breeds::borderCollie, 3, 2);
    readyAs("bordercolli");
    // Hiding first puts both slots off, so finding them on later proves that the delayed show did
    // it.
    clothes().stopAperralHideEverything();
    EXPECT_FALSE(clothes().Apperal1_NOFF->activeSelf());
    EXPECT_FALSE(clothes().Apperal2_NOFF->activeSelf());
    // Takes the pet out of the main loop, which keeps the show below from acting at once.
    pet->CommandReactionSit();
    game.frame();
    clothes().startApperalShowEverything();
    EXPECT_TRUE(clothes().isInvoking("startApperalShowEverything"));
    // Long enough for two retries, so an invoke still pending shows that a failed try books the
    // next one.
    game.advance(1.1);
    EXPECT_TRUE(clothes().isInvoking("startApperalShowEverything")) << "retried every 0.5 s";
    EXPECT_FALSE(clothes().Apperal1_NOFF->activeSelf());
    runUntil([this] { return pet->isInMainLoop(); }, 15);
    // Longer than one retry interval, so a try is bound to fall after the main loop is back.
    game.advance(0.6);
    EXPECT_FALSE(clothes().isInvoking("startApperalShowEverything"));
    EXPECT_TRUE(clothes().Apperal1_NOFF->activeSelf());
    EXPECT_TRUE(clothes().Apperal2_NOFF->activeSelf());

    pet->CommandReactionSit();
    game.frame();
    clothes().startApperalShowEverything();
    // Hides while the show is still pending. The wait below is the one that let the show through
    // above, so slots that stay off mean the invoke is really gone.
    clothes().stopAperralHideEverything();
    EXPECT_FALSE(clothes().isInvoking("startApperalShowEverything"));
    runUntil([this] { return pet->isInMainLoop(); }, 15);
    game.advance(0.6);
    EXPECT_FALSE(clothes().Apperal1_NOFF->activeSelf()) << "cancelled";
}

} // namespace
} // namespace paw::test
