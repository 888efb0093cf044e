#pragma once

#include "tests/game/ads/AdsFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw::test {

// A returning player in the home, the pet idling in its main loop, after the first harvest.
struct EventsFixture : AdsFixture {
    void SetUp() override {
        AdsFixture::SetUp();
        home();
        runUntil([this] { return pet().isInMainLoop(); });
        events().setHasPickedAtLeastOneFlower();
    }
    RandomEventsLogic& events() { return *world().find("Random Events")->getComponent<RandomEventsLogic>(); }
    EventInfoLogic& rewards() { return *events().eventInfoLogicS; }
    DogPlayLogic& pet() { return *events().dogPlayLogicS; }
    ReturnInfo& hub() { return *ReturnInfo::Instance(); }
    platform::SaveFile& saveFile() { return game.saveFile(); }
    platform::PreferenceStore& prefs() { return game.preferences(); }
    // Whether the reward window is open on its reward or on its failed panel.
    bool rewardShown() { return rewards().gameObject().activeSelf() && rewards().rewardShow->activeSelf(); }
    bool failedShown() { return rewards().gameObject().activeSelf() && rewards().failedShow->activeSelf(); }
    void counted(int switches) {
        for (int i = 0; i < switches; ++i)
            events().randomEventsStartLogic();
    }
    // A finger on the screen for one frame.
    void pointer(engine::InputEvent::Kind kind, engine::Vector2 at) { game.pointer(kind, at); }
    // The next event of the round is this one.
    void nextEvent(int id) {
        prefs().setInt("firstRandom", 1);
        saveFile().saveIntList("randomElist", {id});
    }
};

} // namespace paw::test
