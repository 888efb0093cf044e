#pragma once

#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/Component.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/minigames/boxBuilderGame.hpp"
#include "game/minigames/crane/crateFab.hpp"
#include "game/minigames/crane/sendHoldCrate.hpp"

#include <string>

namespace paw::test {

// Keeps a spawn in the grab zone wherever the claw goes, until told to let go.
struct HeldInZone : engine::Component {
    engine::Ref<engine::GameObject> zone;
    bool holding = true;
    void fixedUpdate() override {
        if (!holding || !zone) return;
        auto* body = getComponent<engine::Rigidbody2D>();
        body->setGravityScale(0); // dynamic, or the zone (on a kinematic body) never meets it
        body->movePosition(zone->transform().position().xy());
    }
    void release() {
        holding = false;
        getComponent<engine::Rigidbody2D>()->setGravityScale(1);
    }
};

// The home's crane game as the staging opens it for a player with a free game.
struct CraneFixture : RoomsFixture {
    void SetUp() override {
        RoomsFixture::SetUp();
        engine::Random::seed(11);
        saveFile().saveInt(keys::clawGamePlay, 1);
        stopper().CraneGameMainSceneStart();
        game.advance(CancelMiniGames::craneTransition + kSlack);
        ASSERT_TRUE(stopper().boxBuilderGameA);
    }
    boxBuilderGame& crane() { return *stopper().boxBuilderGameA->getComponent<boxBuilderGame>(); }
    // No spawns from the belt: the test brings its own.
    void quietBelt() {
        crane().cancelInvoke("spawnItem");
        crane().destroyTheseSpawns();
        game.frame();
    }
    // A spawn made from a template, held in the grab zone.
    crateFab& heldSpawn(const engine::Prefab& from, int quantity, int id = 0) {
        engine::GameObject& o = world().instantiate(from, &crane().spawnItems->transform());
        o.setName("held" + std::to_string(++spawned_)); // the zone knows its crate by name
        auto& value = *o.getComponent<crateFab>();
        value.setCrateValues(quantity);
        value.setItemValues(id);
        o.addComponent<HeldInZone>().zone = &crane().sendHoldCrateS->gameObject();
        o.transform().setPosition(crane().sendHoldCrateS->transform().position());
        o.transform().setLocalScale({0.3f, 0.3f, 1}); // clear of the fingers, which would push it about
        return value;
    }
    void press() {
        crane().onClicStartPickUpGoDown();
        game.frame();
    }
    // A press and the whole try: down 1 s, closed at 1.1 s, the first tick 0.5 s into the rise.
    void failedTry() {
        press();
        game.advance(boxBuilderGame::closeDelay + boxBuilderGame::counterDelay + kSlack);
    }
    // A held spawn won by a full count; let go just before the last tick so the claw's prize
    // handling moves it alone.
    crateFab& win(const engine::Prefab& from, int quantity, int id = 0) {
        crateFab& held = heldSpawn(from, quantity, id);
        game.advance(0.1);
        press();
        game.advance(boxBuilderGame::closeDelay + boxBuilderGame::counterDelay + 5 - 0.2);
        held.getComponent<HeldInZone>()->release();
        game.advance(0.3);
        return held;
    }
    std::string floatingText() {
        engine::GameObject* popup = lerpingGlobal::Instance()->textShowFabOnceObject.get();
        return popup && popup->activeInHierarchy() ? popup->getComponent<textInfoShow>()->textHolder->text()
                                                   : std::string();
    }
    bool buttonTakesPresses() { return crane().isPickUpBtnClickable(); }
    int spawned_ = 0;
};

} // namespace paw::test
