/*
 * Opens the real home through the startup fixture and checks how the pet voices its wishes there.
 * The saved XP and the player's age decide between speech and woofs, while the bin, a routine's
 * timer or a random event changes or holds back the wish. The parts are looked up in the running
 * world, so each test calls reach before it uses any other helper.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/talk/voiceLogicSwitch.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>

namespace paw::test {
namespace {

constexpr int kLevelThreeXp = 500;
constexpr int kLevelFourXp = 750;

struct HomeVoice : StartupFixture {
    void reach(int age, int xp) {
        // Saved before the home opens, so that it starts with this XP.
        game.saveFile().saveInt(keys::forBreed(keys::currentxp, breeds::borderCollie), xp);
        reachHome(age);
    }
    // Dereferences what it finds directly, so the home has to be open.
    DogReactsToTalk& talk() { return *world().find("DogReactsToTalk")->getComponent<DogReactsToTalk>(); }
    std::string cloud() { return game.text("DogSayText"); }
    bool spoke(const std::string& line) {
        // Searches everything spoken since the start, not just the latest line, and wants the
        // whole text to match.
        const auto& all = game.speech().spoken();
        return std::any_of(all.begin(), all.end(), [&](const auto& l) { return l.text == line; });
    }
    // One tick of the pet's wishes with only food left to ask for.
    int wishWithFoodOpen() {
        ReturnInfo::Instance()->dailyActivitesNew = {"Food"};
        // Zeroed so that a wish left from an earlier tick cannot pass for the result of this one.
        talk().whinePosition = 0;
        // Called directly instead of waiting for the scheduled tick; the second after it lets the
        // wish settle.
        talk().WhineSystem();
        game.advance(1);
        return talk().whinePosition;
    }
    voiceLogicSwitch& voiceSwitch() {
        // The window waits hidden until the translator button opens it.
        return *world()
                    .find("VoiceSettingsCanvas")
                    ->transform()
                    .find("VoiceSettings_NOFF")
                    ->gameObject()
                    .getComponent<voiceLogicSwitch>();
    }
};

TEST_F(HomeVoice, AtLevelFourThePetSpeaksItsWishAndBelowItWoofs) {
    reach(17, kLevelFourXp);
    game.advance(3);
    // What a room change asks of the pet: a smile, then a tick 2 s later.
    talk().restartWhineSystemAfterSwitchHouse();
    // Long enough for the tick due after 2 s and for its line to reach the cloud.
    game.advance(3);
    const std::string line = cloud();
    EXPECT_FALSE(line.empty());
    // The smile is shown first, so any other text means that the tick has come.
    EXPECT_NE(line, ":)");
    EXPECT_TRUE(spoke(line)) << line;
}

TEST_F(HomeVoice, BelowLevelFourTheWishIsAWoof) {
    reach(17, kLevelThreeXp);
    game.advance(3);
    talk().restartWhineSystemAfterSwitchHouse();
    game.advance(3);
    EXPECT_NE(cloud(), ":)");
    EXPECT_TRUE(game.speech().spoken().empty());
    EXPECT_GT(game.timesPlayed("woof"), 0);
}

TEST_F(HomeVoice, AYoungPlayerHearsWoofsUntilTheSwitchIsTouched) {
    // Saved as on, yet at age 10 the pet still woofs: the preference does not count until the
    // switch has been used.
    game.preferences().setInt("voiceOn", 1);
    reach(10, kLevelFourXp);
    EXPECT_FALSE(DogReactsToTalk::talkIsOn);
    EXPECT_TRUE(world().find("woofyNoff") != nullptr);
    voiceLogicSwitch& sw = voiceSwitch();
    EXPECT_FALSE(sw.switchy->isOn());
    // Switched on once: from now on "voiceOn" decides.
    sw.switchy->setIsOn(true);
    EXPECT_TRUE(DogReactsToTalk::talkIsOn);
    EXPECT_EQ(game.saveFile().loadInt("switchedOnce"), 1);
    EXPECT_EQ(world().find("woofyNoff"), nullptr);
    sw.switchy->setIsOn(false);
    EXPECT_EQ(game.preferences().getInt("voiceOn"), 0);
    EXPECT_TRUE(world().find("woofyNoff") != nullptr);
}

TEST_F(HomeVoice, FromElevenOrWithoutAnAgeThePetSpeaks) {
    // Eleven is the lowest age at which the pet speaks by default; ten, above, still woofs.
    reach(11, kLevelFourXp);
    EXPECT_TRUE(DogReactsToTalk::talkIsOn);
    EXPECT_EQ(world().find("woofyNoff"), nullptr);
    EXPECT_TRUE(voiceSwitch().switchy->isOn());
}

constexpr int kFoodWish = -2;
constexpr int kDisciplineWish = 45;

TEST_F(HomeVoice, WhileTheBinShowsThePetAsksForNoNeed) {
    reach(17, kLevelFourXp);
    engine::GameObject& bin = *world().findObjectOfType<MainButtonsLogic>()->trashy;
    bin.setActive(true);
    // Only the food wish is ruled out; which other wish comes instead is left open.
    EXPECT_NE(wishWithFoodOpen(), kFoodWish);
    bin.setActive(false);
    // The same call with the bin hidden asks for food, so the bin alone made the difference.
    EXPECT_EQ(wishWithFoodOpen(), kFoodWish);
}

TEST_F(HomeVoice, WhileARoutinesTimerShowsThePetAsksForTheRoutine) {
    reach(17, kLevelFourXp);
    world().findObjectOfType<disciplineTimeGames>()->timerBtnShow->setActive(true);
    // Food is still open here, so the routine goes before it.
    EXPECT_EQ(wishWithFoodOpen(), kDisciplineWish);
}

TEST_F(HomeVoice, ARandomEventHoldsBackTheNextWish) {
    reach(17, kLevelFourXp);
    auto& events = *world().findObjectOfType<RandomEventsLogic>();
    events.randomEventRunning = true;
    // Removes a tick the home may have scheduled itself, or isInvoking would not tell whether
    // delayedWhineSystem added one.
    talk().cancelInvoke("WhineSystem");
    talk().delayedWhineSystem(1);
    EXPECT_FALSE(talk().isInvoking("WhineSystem"));
    events.randomEventRunning = false;
    talk().delayedWhineSystem(1);
    EXPECT_TRUE(talk().isInvoking("WhineSystem"));
}

TEST_F(HomeVoice, TheVoiceWindowShowsTheGamesVersion) {
    reach(17, kLevelFourXp);
    // The window waits hidden; its label is filled from the first frame.
    const auto& label = talk().speakCrossPlatform->setVersionText;
    // Stops the test here when there is no label, as the next lines dereference it.
    ASSERT_TRUE(label);
    EXPECT_EQ(label->gameObject().name(), "VersionText");
    const std::string version = label->text();
    EXPECT_EQ(version, "V." + std::string(platform::DeviceInfo::appVersion()));
    // The prefix alone has two characters, so this also rules out an empty version, which the
    // comparison above would let through.
    EXPECT_GT(version.size(), 2u);
}

} // namespace
} // namespace paw::test
