#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/arena/PlayerActual.hpp"
#include "game/arena/cameraMainPlayer.hpp"
#include "game/arena/stateGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <functional>
#include <string>

namespace paw::test {

// A returning player who opens the arena from the home and plays its rounds.
struct ArenaFixture : StartupFixture {
    // Where a probe touches the ball only when the test says so.
    static constexpr engine::Vector3 kAside{0, -500, 0};
    void openArena() {
        reachHome();
        manager().goToQuibboFromMain();
        landIn(sceneNames::Quibbo);
    }
    GameLogicMultiplayer& round() { return *GameLogicMultiplayer::Instance(); }
    PlayerActual& player() { return *round().playerActualS; }
    cameraMainPlayer& camera() { return *round().cameraMain; }
    ManuUIlogic& menu() { return *round().menuUiLogicS; }
    engine::Rigidbody2D& body() { return *player().getComponent<engine::Rigidbody2D>(); }
    bool shown(std::string_view name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    // Play, and wait until the parachute has put the ball down.
    void playAndLand() {
        ASSERT_TRUE(game.tap("PlayGameBtn"));
        runUntil([this] { return shown("RestartSetBtn"); }, 20);
        ASSERT_TRUE(shown("RestartSetBtn")) << "the parachute landed";
    }
    // Another creature touching the ball: its size, and its mouth open or shut.
    engine::GameObject& creature(float size, bool mouthOpen) {
        engine::GameObject& other = world().createObject("Bot");
        other.setTag("Player");
        other.transform().setLocalScale({size, size, 1});
        other.addComponent<stateGet>().state = mouthOpen;
        other.transform().setPosition(kAside);
        other.addComponent<engine::CircleCollider2D>();
        return other;
    }
    engine::GameObject& piece(const char* tag) {
        engine::GameObject& o = world().createObject(std::string(tag) + "Piece");
        o.setTag(tag);
        o.transform().setPosition(kAside);
        o.addComponent<engine::CircleCollider2D>();
        return o;
    }
    void touch(engine::GameObject& other) {
        auto* collider = other.getComponent<engine::CircleCollider2D>();
        player().onCollisionEnter2D(engine::Collision2D{*collider, other, {}, {}});
    }
    // Every text the menu's floating texts show now.
    bool menuShows(const std::string& wanted) {
        std::function<bool(engine::Transform&)> has = [&](engine::Transform& t) {
            if (auto* text = t.gameObject().getComponent<engine::Text>(); text && text->text() == wanted)
                return true;
            for (size_t i = 0; i < t.childCount(); ++i)
                if (has(*t.getChild(i))) return true;
            return false;
        };
        return has(world().find("CanvasUI")->transform());
    }
    int coins() { return ReturnInfo::Instance()->getCoinNumber(); }
};

} // namespace paw::test
