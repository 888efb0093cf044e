/*
 * Tests the tutorial's greeting, from the locked home at step -2 through naming, touching and room
 * changes to the request for food at 17, and the shorter way for a new pet. Some tests let the
 * machine run there by its timers with runTo, others set the counter and perform one step. The
 * typed name travels through BetweenScenesSave's stringHolder, which step 5 reads, and
 * newPetIntroShow in the same object must be set before the machine starts. Needs, coins, stars
 * and saved values show what the steps did besides moving the counter.
 */
#include "tests/game/guide/steps/TutorialStepsFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/newpet/applyButtonFirstLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

using Need = ReturnInfo::petStats;

struct GreetingSteps : TutorialStepsFixture {
    applyButtonFirstLogic& naming() { return *world().findObjectOfType<applyButtonFirstLogic>(); }
    engine::GameObject& head() {
        return world().findObjectOfType<activateBreedTouch>()->headColiderGet()->gameObject();
    }
    std::string levelName() {
        return world().find(sceneObjects::LevelSystem)->getComponent<ProgressBar>()->dogName;
    }
    int need(Need n) { return BetweenScenesSave::Instance()->getStatPetValue(static_cast<int>(n)); }
    bool takesTouches(engine::GameObject* button) {
        return button->getComponent<engine::Image>()->raycastTarget();
    }
};

TEST_F(GreetingSteps, TheFirstStepLocksTheHomeSetsTheNeedsAndSendsZaruToTheHead) {
    // The first step lowers the food need by the sum of these three foods' first stats. If they
    // add up to 20, the pet starts at 47 - 20 = 27.
    const int foodGain =
        info().getItemsStats(81)[0] + info().getItemsStats(100)[0] + info().getItemsStats(61)[0];
    machine().startTutorial();
    EXPECT_EQ(step(), -2);
    for (engine::GameObject* button : {hub().trippleButton.get(), hub().cameraBtn.get(), hub().talkBtn.get(),
                                       hub().activitesBtn.get(), world().find("CoinsAnimate")})
        EXPECT_FALSE(takesTouches(button)) << button->name();
    EXPECT_FALSE(hub().activitesBtn->getComponent<engine::Button>()->enabled());
    EXPECT_EQ(need(Need::Fun), 35);
    EXPECT_EQ(need(Need::Food), 47 - foodGain);
    EXPECT_FALSE(zaru().textAnimy->gameObject().activeSelf()) << "the bubble waits";
    game.advance(0.6);
    // Zaru's place is set relative to the head's collider. zaruAt turns his screen position back
    // into world units, hence the small tolerance.
    const engine::Vector3 at = head().transform().position() + engine::Vector3{-2.8f, 3.2f, 0};
    EXPECT_NEAR(zaruAt().x, at.x, 0.05f);
    EXPECT_NEAR(zaruAt().y, at.y, 0.05f);
    game.advance(1.5);
    EXPECT_EQ(step(), -1);
}

TEST_F(GreetingSteps, ANameDuringStepThreeJumpsToFiveAndSixStillWaitsForTheHead) {
    runTo(3);
    engine::GameObject* window = world().find("/CanvasCoins/NameYourPet_NOFF");
    ASSERT_NE(window, nullptr);
    // The opened box's prompt shows the name area.
    window->transform().find("nameArea")->gameObject().setActive(true);
    // The name is put both into the shared holder and into the box's text before the confirmation,
    // as it would be after typing.
    BetweenScenesSave::Instance()->stringHolder = "Rex";
    naming().getText->setText("Rex");
    naming().onClickOk();
    EXPECT_EQ(step(), 5) << "at once";
    EXPECT_EQ(levelName(), "Rex");
    EXPECT_NE(zaruText().find("Rex"), std::string::npos);
    runTo(6);
    // Twelve seconds are far longer than the greeting's own waits, so an advance left over from
    // step 5 would show. Only the head reaction leads on to 7.
    game.advance(12);
    EXPECT_EQ(step(), 6) << "step 5's advance went with the cancel of step 6";
    pet().headReaction();
    EXPECT_EQ(step(), 7);
}

TEST_F(GreetingSteps, AnEmptyNameKeepsTheLevelBarsNameAndZaruSaysOnlyThePraise) {
    const std::string before = levelName();
    // The holder has to be emptied explicitly, since step 5 takes the name from there.
    BetweenScenesSave::Instance()->stringHolder.clear();
    tutorialAt(4);
    machine().tutorialPositions(5);
    EXPECT_EQ(levelName(), before);
    EXPECT_EQ(zaruText(), texts().zaruSayNamePet(language(), 3));
}

TEST_F(GreetingSteps, TouchesPettingAndSixRoomsLightNineStarsThenThePetAsksForFood) {
    const int coinsBefore = info().getCoinNumber();
    tutorialAt(5);
    machine().tutorialPositions(6);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 2));
    pet().bodyReaction();
    EXPECT_EQ(step(), 6) << "the body does not count for the head";
    // The order counts: the head leads from 6 to 7, and only then does the body lead to 8. The
    // same body touch one line earlier changed nothing.
    pet().headReaction();
    pet().bodyReaction();
    EXPECT_EQ(step(), 8);
    pet().starPettingStartAt = true; // the finger strokes the pet
    pet().startPettingTest2();
    game.advance(2.1);
    EXPECT_EQ(step(), 9);
    game.advance(1.1);
    ASSERT_EQ(step(), 10);
    SwitchHousesLogic& rooms = *world().findObjectOfType<SwitchHousesLogic>();
    // The changes lead from 11 to 16. The second of waiting before each further click lets the
    // previous room change pass, and the counter is read 0.2 s after the click.
    for (int change = 1; change <= 6; ++change) {
        if (change > 1) game.advance(1);
        rooms.onClickRight();
        game.advance(0.2);
        EXPECT_EQ(step(), 10 + change) << change;
    }
    // Six and not nine: this count covers the room changes, while the three stars for head, body
    // and petting came before. The nine coins at the end cover both groups.
    EXPECT_EQ(stars().activatedStars, 6);
    // Reset so that the -2 below must have been set after this point.
    voice().whinePosition = 0;
    game.advance(0.85);
    EXPECT_EQ(step(), 17);
    EXPECT_EQ(voice().whinePosition, -2) << "the pet asks for food";
    game.advance(3);
    EXPECT_EQ(info().getCoinNumber(), coinsBefore + 9) << "one coin a star";
}

TEST_F(GreetingSteps, ANewPetIsIntroducedByNameAndTheTutorialEndsQuietly) {
    const std::string xpKey = keys::forBreed(keys::currentxp, breeds::borderCollie);
    // Experience and needs are saved with recognisable values first, because the new pet's
    // introduction must leave both untouched, unlike the ordinary first step, which sets the
    // needs.
    ReturnInfo::E3saveInt(xpKey, 900);
    const std::string needsKey = keys::forBreed(keys::statsOfPet, breeds::borderCollie);
    const platform::SaveFile::IntIntMap needs{{1, 12}, {2, 34}, {3, 56}, {4, 78}, {5, 90}, {6, 11}};
    game.saveFile().saveIntIntMap(needsKey, needs);
    BetweenScenesSave::Instance()->newPetIntroShow = true;
    runTo(2);
    EXPECT_EQ(zaruText(), texts().zaruSayNamePet(language(), 4));
    BetweenScenesSave::Instance()->stringHolder = "Bo";
    machine().tutorialPositions(5);
    EXPECT_FALSE(BetweenScenesSave::Instance()->newPetIntroShow);
    // The end comes about four seconds after step 5: at 3.9 s the counter still stands there, at
    // 4.1 s the tutorial is marked as done.
    game.advance(3.9);
    EXPECT_EQ(step(), 5);
    game.advance(0.2);
    EXPECT_EQ(game.preferences().getInt(StartTutorial::doneKey), 1);
    EXPECT_EQ(step(), StartTutorial::notStarted) << "a fresh machine";
    EXPECT_TRUE(floatingText().empty()) << "no end text";
    EXPECT_EQ(ReturnInfo::E3getInt(xpKey, 0), 900);
    EXPECT_EQ(game.saveFile().loadIntIntMap(needsKey), needs);
}

} // namespace
} // namespace paw::test
