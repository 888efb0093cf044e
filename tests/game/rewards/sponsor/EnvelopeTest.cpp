/*
 * Follows a world message from its arrival to the moment it counts as read. The listener turns a
 * stored status into a visible envelope after a delay, and a tap on the envelope makes the pet say
 * the text and, later, clears the unread flags in the save. Delays are checked on both sides,
 * shortly before and shortly after they end.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SponsorKeys.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/rewards/message/envelopeClickedLogic.hpp"
#include "game/rewards/message/worldMessageListener.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/window/RichText.hpp"

namespace paw::test {
namespace {

// Starts with a message flagged as new and unread, but with no text, which each test supplies
// where it needs one.
struct Envelope : EventsFixture {
    void SetUp() override {
        EventsFixture::SetUp();
        saveFile().saveInt(keys::haveNewMessage, 1);
        saveFile().saveInt(keys::messageToRead, 1);
    }
    worldMessageListener& listener() { return *world().findObjectOfType<worldMessageListener>(); }
    engine::GameObject& envelope() { return *listener().envelopeShow; }
    envelopeClickedLogic& reading() { return *envelope().getComponent<envelopeClickedLogic>(); }
    std::string said() { return reading().dogReactsToTalk->say; }
};

TEST_F(Envelope, AStoredMessageShowsTheEnvelopeThreeSecondsLaterAndTheListenerStops) {
    // The home's own check found no message node: the listener stopped at once.
    EXPECT_FALSE(listener().enabled());
    EXPECT_FALSE(envelope().activeSelf());
    listener().setEnabled(true);
    // The status is a static that the listener uses up: it is back to none before the envelope
    // shows, so one arrival is handled once.
    CloudGet::messageStatus = CloudGet::MessageCodes::stored;
    game.advance(worldMessageListener::envelopeDelay - 0.2);
    EXPECT_FALSE(envelope().activeSelf());
    EXPECT_EQ(CloudGet::messageStatus, CloudGet::MessageCodes::none);
    game.advance(0.4);
    EXPECT_TRUE(envelope().activeSelf());
    EXPECT_FALSE(listener().enabled());
}

TEST_F(Envelope, ATapWhileThePetSleepsShowsOnlyThePuff) {
    saveFile().saveString(keys::worldMessage, "Hello");
    envelope().setActive(true);
    pet().goToSleepBool = true;
    reading().onEnvelopeClickDo();
    // Waits past readDelay, so a message marked as read late would be noticed too.
    game.advance(envelopeClickedLogic::readDelay + 1);
    EXPECT_TRUE(reading().fartFx->activeSelf());
    EXPECT_NE(said(), "Hello");
    EXPECT_TRUE(envelope().activeSelf());
    EXPECT_FALSE(reading().WorldMessageShade_NOFF->activeSelf());
    EXPECT_EQ(saveFile().loadInt(keys::haveNewMessage), 1) << "still unread";
}

TEST_F(Envelope, ATapMakesThePetReadTheDecodedMessageAndItIsReadSixSecondsLater) {
    saveFile().saveString(keys::worldMessage, R"(Gr\u00fc\u00dfe <b>an alle</b> \uzzzz)");
    envelope().setActive(true);
    reading().onEnvelopeClickDo();
    EXPECT_EQ(said(), platform::RichText::escape(R"(Grüße <b>an alle</b> \uzzzz)"));
    EXPECT_TRUE(reading().WorldMessageShade_NOFF->activeSelf());
    EXPECT_TRUE(reading().FullStatsReward_NOFF->activeSelf());
    EXPECT_FALSE(reading().fartFx->activeSelf());
    game.advance(envelopeClickedLogic::readDelay - 0.2);
    EXPECT_EQ(saveFile().loadInt(keys::haveNewMessage), 1);
    game.advance(0.4);
    EXPECT_EQ(saveFile().loadInt(keys::haveNewMessage), 0);
    EXPECT_EQ(saveFile().loadInt(keys::messageToRead), 0);
    game.advance(1);
    EXPECT_FALSE(envelope().activeSelf()) << "faded out";
}

TEST_F(Envelope, WithNoSavedTextTheMessageOfThisRunIsRead) {
    // No text is saved under keys::worldMessage here, so the tap falls back to this static string.
    CloudGet::worldMessageString = "Hi from the run";
    envelope().setActive(true);
    reading().onEnvelopeClickDo();
    EXPECT_EQ(said(), "Hi from the run");
}

} // namespace
} // namespace paw::test
