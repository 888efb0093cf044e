/*
 * Checks the sounds of seven toys in the room as the home itself builds them, not as hand-wired
 * test objects. Each toy is brought out through the room's selector, and its audio source goes
 * into a table with the action that should set it off, if a touch does. One loop then checks the
 * clip, performs the touch and collects the clip names to prove them distinct.
 */
#include "tests/game/pet/toys/YourRoomFixture.hpp"

#include "game/pet/toys/BaloonGenerator.hpp"
#include "game/pet/toys/balerinaLogic.hpp"
#include "game/pet/toys/boxingGlove.hpp"
#include "game/pet/toys/bubbleToy.hpp"
#include "game/pet/toys/horseRock.hpp"
#include "game/pet/toys/mouthToy.hpp"
#include "game/pet/toys/springLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <functional>
#include <set>

namespace paw::test {
namespace {

// Your room's toys as the home builds them: each has a sound of its own.
struct RoomToySounds : YourRoomFixture {
    template <class T> T& toy(engine::Ref<engine::GameObject> YourRoomLogic::*slot) {
        room().onItemSelectorActivateToy(T::toyID);
        // The slot is read only after the selection above, which brings the toy out; it is
        // dereferenced without a check.
        return *(room().*slot)->getComponentInChildren<T>(true);
    }
};

TEST_F(RoomToySounds, EveryToyHasItsOwnClipAndThoseThatSoundOnATouchPlayIt) {
    struct Case {
        const char* toy;
        platform::AudioSourceComponent* sound;
        std::function<void()> touch; // empty: it sounds on a landing or a hit, not on a touch
    };
    auto& bubbles = toy<bubbleToy>(&YourRoomLogic::toy_2bubbles);
    auto& horse = toy<horseRock>(&YourRoomLogic::toy_6horse);
    auto& mouth = toy<mouthToy>(&YourRoomLogic::toy_3mouthy);
    const Case cases[] = {
        {"bubbles", bubbles.bubbleSfx.get(), [&] { bubbles.onRockDown(); }},
        {"horse", horse.horseySfx.get(), [&] { horse.onTouchDown(); }},
        {"mouth", mouth.chompSfx.get(), [] {}}, // it chomps as it comes out
        {"glove", toy<boxingGlove>(&YourRoomLogic::toy_5box).hitSfx.get(), {}},
        {"spring", toy<springLogic>(&YourRoomLogic::toy_7spring).springSfx.get(), {}},
        {"balloons", toy<BaloonGenerator>(&YourRoomLogic::toy_9baloon).baloonInfSfx.get(), {}},
        {"ballerina", toy<balerinaLogic>(&YourRoomLogic::toy_10bale).balerSfx.get(), {}},
    };
    // A set drops repeated names, so it ends as large as the table only if no clip is shared.
    std::set<std::string> clips;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toy);
        ASSERT_NE(c.sound, nullptr);
        ASSERT_NE(c.sound->clip(), nullptr) << "its clip is among the game's sounds";
        clips.insert(c.sound->clip()->name());
        // An empty function means no touch to test. The mouth's entry does nothing but is not
        // empty, so its sound is still checked for playing.
        if (!c.touch) continue;
        c.touch();
        EXPECT_TRUE(c.sound->isPlaying());
    }
    EXPECT_EQ(clips.size(), std::size(cases)) << "no two toys sound alike";
    EXPECT_NE(toy<springLogic>(&YourRoomLogic::toy_7spring).animy.get(), nullptr) << "the spring's jump";
}

} // namespace
} // namespace paw::test
