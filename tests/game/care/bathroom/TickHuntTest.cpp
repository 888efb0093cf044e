#include "tests/game/care/bathroom/BathroomFixture.hpp"

#include "engine/GameObject.hpp"
#include "engine/PhysicsWorld2D.hpp"
#include "engine/Collider2D.hpp"
#include "engine/CircleCollider2D.hpp"
#include "engine/FixedJoint2D.hpp"
#include "engine/Rigidbody2D.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Transform.hpp"

#include <iostream>

namespace paw::test {

namespace {
constexpr int kMagnifier = 140;
} // namespace

struct TickHunt : BathroomFixture {
    void start() {
        bath->onTickBtnClicked();
        game.frame();
        pick(kMagnifier);
        game.frame();
    }
    engine::GameObject& tick(size_t i) { return *magnifier().ticks[i]; }
    // The glass sits left of and above the finger: the finger that puts it on a point.
    engine::Vector3 fingerForGlass(engine::Vector3 p) {
        const engine::Vector3 glass = magnifier().MagnifyGlass->transform().localPosition();
        return {p.x + magnifier().drag.OffsetX - glass.x, p.y + magnifier().drag.OffsetY - glass.y, 0};
    }
    engine::Vector3 fingerForTweezers(engine::Vector3 p) {
        return {p.x + tweezers().drag.OffsetX, p.y + tweezers().drag.OffsetY, 0};
    }
    void findAll() {
        down(at(magnifier()));
        for (size_t i = 0; i < moveDragTick::tickCount; ++i) {
            move(fingerForGlass(tick(i).transform().position()));
            game.advance(0.1);
        }
        up(fingerForGlass(tick(7).transform().position()));
    }
    void pull(size_t i) {
        down(at(tweezers()));
        move(fingerForTweezers(tick(i).transform().position()));
        game.advance(0.1);
        move(fingerForTweezers(tweezers().dropCollider->transform().position()));
        game.advance(0.1);
        up(fingerForTweezers(tweezers().dropCollider->transform().position()));
    }
};

TEST_F(TickHunt, Debug) {
    start();
    findAll();
    game.advance(1.2);
    ASSERT_TRUE(tweezers().gameObject().activeInHierarchy());
    for (auto& h : game.world().physics().raycastAll({-18, 4.6f}, {}))
        std::cout << "hit " << h.collider->gameObject().name() << " trig " << h.collider->isTrigger() << "\n";
    {
        engine::GameObject& probe = game.world().createObject("probe");
        probe.transform().setPosition({-18, 6.5f, 0});
        probe.addComponent<engine::Rigidbody2D>();
        probe.addComponent<engine::CircleCollider2D>().setRadius(0.2f);
        game.advance(1.5);
        std::cout << "probe " << probe.transform().position().y << "\n";
    }
    for (size_t i = 0; i < 8; ++i) {
        pull(i);
        for (size_t j = 0; j < 8; ++j)
            if (tick(j).transform().position().x == -18)
                std::cout << " j" << j << " y " << tick(j).transform().position().y << " circle "
                          << tick(j).getComponent<engine::CircleCollider2D>()->enabled() << "\n";
        for (int f = 0; f < 25 && i == 1; ++f) {
            game.frame();
            auto* rb = tick(1).getComponent<engine::Rigidbody2D>();
            if (f == 3) {
                const engine::Vector3 tp = tick(1).transform().position();
                for (auto& h : game.world().physics().raycastAll({tp.x, tp.y}, {}))
                    std::cout << "  at tick: " << h.collider->gameObject().name() << " trig " << h.collider->isTrigger() << "\n";
            }
            std::cout << " f" << f << " y " << tick(1).transform().position().y << " v " << rb->velocity().y << " sim " << rb->simulated() << " type " << (int)rb->bodyType() << " en " << rb->enabled() << "\n";
        }
        game.advance(2);
        std::cout << i << " drops " << moveDragTickTool::countTickDrop << " tick at " << tick(i).transform().position().x
                  << "," << tick(i).transform().position().y << " g " << tick(i).getComponent<engine::Rigidbody2D>()->gravityScale() << " c " << (int)tick(i).getComponent<engine::Rigidbody2D>()->constraints() << " j " << tick(i).getComponent<engine::FixedJoint2D>()->enabled() << "\n";
    }
}

} // namespace paw::test
