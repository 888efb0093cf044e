/*
 * Tests a letter lying on the road and the message window it opens. The pickup reacts to a trigger
 * contact by showing the window, and the window stops game time about half a second after it is
 * shown. Contacts are made by calling the trigger handler with colliders of tagged objects.
 */
#include "tests/game/pet/toys/ToyFixture.hpp"

#include "game/core/lifecycle/PauseGame.hpp"
#include "game/pet/road/catoMessagePickup.hpp"
#include "game/pet/road/onCatoMessage.hpp"

namespace paw::test {
namespace {

struct CatoMessage : ToyFixture {
    engine::GameObject& window = world.createObject("catoMessage");
    engine::GameObject& pickupObject = world.createObject("pickup");
    catoMessagePickup* pickup = nullptr;

    void SetUp() override {
        ToyFixture::SetUp();
        // Hidden before the component is added, so that the first showing happens inside a test.
        window.setActive(false);
        window.addComponent<onCatoMessage>().pauseIt = &world.createObject("pause").addComponent<PauseGame>();
        pickup = &pickupObject.addComponent<catoMessagePickup>();
        pickup->enableThis = &window;
    }
};

TEST_F(CatoMessage, ThePlayerPicksTheLetterUpOnceAlsoAfterTheWindowClosed) {
    pickup->onTriggerEnter2D(*tagged("Untagged").getComponent<engine::Collider2D>());
    EXPECT_FALSE(window.activeSelf()) << "only the player's object picks it up";
    engine::Collider2D& player = *tagged("Player").getComponent<engine::Collider2D>();
    pickup->onTriggerEnter2D(player);
    EXPECT_TRUE(window.activeSelf());
    window.setActive(false);
    pickup->onTriggerEnter2D(player);
    EXPECT_FALSE(window.activeSelf());
}

TEST_F(CatoMessage, HalfASecondAfterEachShowingTheGameStands) {
    for (int showing = 0; showing < 2; ++showing) {
        window.setActive(true);
        // The waits bracket the half second: 0.46 s is too early, and 0.46 + 0.06 = 0.52 s is past
        // it.
        seconds(0.46f);
        EXPECT_EQ(engine::Time::timeScale(), 1) << showing;
        seconds(0.06f);
        EXPECT_EQ(engine::Time::timeScale(), 0) << showing;
        // Time must run again before the next round, which expects a scale of 1 at its start.
        window.getComponent<onCatoMessage>()->pauseIt->ResumeGameNow();
        EXPECT_EQ(engine::Time::timeScale(), 1);
        window.setActive(false);
    }
}

} // namespace
} // namespace paw::test
