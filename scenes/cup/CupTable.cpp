/*
 * Builds the table with its cups, ball, stools and cat, and the animation that shuffles the cups.
 * The clips are not recorded: catShuffle() makes states whose callbacks place the cups from the
 * clip's progress at every update, with CupMoves doing the arithmetic. A shuffle notes where the
 * cups stand as it starts and works from there, so clips can follow one another in any order.
 * buildCupTable() creates the objects, gives them to the animator and stores them in the logic,
 * and expects the logic's video script to be set beforehand.
 */
#include "scenes/cup/CupGame.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "game/minigames/cup/onTouchCupListener.hpp"
#include "game/minigames/cupGameLogic.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace paw::scenes::cup {

namespace {
using engine::GameObject;
using engine::Vector3;

constexpr int kClips = 5;
// Distance between neighbouring slots, with the middle one at 0. It is shared with the touch
// listener so that both agree on where the cups stand.
constexpr float kSlot = onTouchCupListener::rightX;
constexpr Vector3 kTableAt{-1, 1.5f, 0};
constexpr engine::Vector2 kCupSize{2.2f, 2.6f}, kBallSize{1.4f, 1.4f}, kStoolSize{2.4f, 1.6f};
constexpr float kLift = 1.6f, kHop = 0.8f;
// The ball's lower edge, -0.6 - 0.7 = -1.3, meets that of the cup, which is half of 2.6 below its
// centre.
constexpr float kBallY = -0.6f; // in its cup, resting on the table

// Each shuffle ends with the cups in new slots: slot index (0 left, 1 middle, 2 right) of cup1..3
// after the clip, from the slots they held before it. The first three swaps a pair, the last two
// turn all three.
using Turn = std::array<int, 3>;
// A row is indexed by the slot a cup stands in, not by the cup's number: {1, 0, 2} sends left to
// middle and middle to left and leaves right alone. A row must hold 0, 1 and 2 once each, or two
// cups would land in one slot.
constexpr std::array<Turn, kClips> kTurns{{{1, 0, 2}, {2, 1, 0}, {0, 2, 1}, {1, 2, 0}, {2, 0, 1}}};

// Takes the nearest slot, so a cup need not stand exactly on it. With a spacing of 3, -1.6 is left
// and -1.4 is middle; exactly half way counts as middle.
int slotOf(float x) {
    return x < -kSlot / 2 ? 0 : (x > kSlot / 2 ? 2 : 1);
}
float xOf(int slot) {
    return static_cast<float>(slot - 1) * kSlot;
}

// A clip's cup moves: from where the cups stand as it starts to the slots of `turn`, hopping as
// they pass each other, `rounds` times over.
struct CupMoves {
    std::array<GameObject*, 3> cups;
    GameObject* ball = nullptr;
    // Shared, not copied: the callbacks capture CupMoves by value, and what enter() writes in one
    // copy must be seen by move() in another.
    std::shared_ptr<std::array<float, 3>> from = std::make_shared<std::array<float, 3>>();

    // Has to run as a shuffle begins. Reading the positions during the clip instead would feed the
    // cups' own movement back into their route.
    void enter() const {
        for (size_t i = 0; i < 3; ++i)
            (*from)[i] = cups[i] ? cups[i]->transform().localPosition().x : 0;
    }
    void move(const Turn& turn, int rounds, float t) const {
        // Each round applies the turn again, from the slots the last one left.
        const float progress = std::min(t, 1.0f) * static_cast<float>(rounds);
        // With 3 rounds at t = 0.5, progress is 1.5: one round is done and the second is half way.
        // At the end done equals rounds, and the cups must rest on their slots instead of setting
        // out on another round.
        const int done = std::min(static_cast<int>(progress), rounds);
        const float within = done == rounds ? 1 : progress - static_cast<float>(done);
        for (size_t i = 0; i < 3; ++i) {
            if (!cups[i]) continue;
            int slot = slotOf((*from)[i]);
            // Replays the finished rounds from the start slot, so the position depends on t alone
            // and skipped frames do no harm.
            for (int r = 0; r < done; ++r)
                slot = turn[static_cast<size_t>(slot)];
            const float a = xOf(slot);
            const float b = done == rounds ? a : xOf(turn[static_cast<size_t>(slot)]);
            const float x = a + (b - a) * within;
            // The first cup arcs up by 0.8 and the others dip by 0.4, so they pass rather than
            // cross through it. A cup that keeps its slot does not hop; the comparison is exact
            // because equal slots give the same x.
            const float y = a == b ? 0 : kHop * std::sin(within * std::numbers::pi_v<float>) * (i == 0 ? 1.0f : -0.5f);
            cups[i]->transform().setLocalPosition({x, y, 0});
        }
    }
    // The cat's opening: the ball's cup lifts off the ball, which stays on the table, and drops over it.
    void lift(float t) const {
        if (!cups[0]) return;
        Vector3 p = cups[0]->transform().localPosition();
        // Up and down in one half wave: 0 at the start, 1.6 half way, 0 at the end. The cup's x is
        // kept, so this works in whichever slot it stands.
        p.y = kLift * std::sin(std::min(t, 1.0f) * std::numbers::pi_v<float>);
        cups[0]->transform().setLocalPosition(p);
        // The ball is a child of the cup, so the lift is subtracted again: at the top it sits at
        // -2.2 inside a cup raised by 1.6, which is still -0.6 over the table.
        if (ball) ball->transform().setLocalPosition({0, kBallY - p.y, 0});
    }
};

GameObject& sprite(engine::World& world, std::string name, engine::Transform* parent, std::string picture,
                   engine::Vector2 size, Vector3 at, int order) {
    GameObject& o = world.createObject(std::move(name), parent);
    o.transform().setLocalPosition(at);
    auto& renderer = o.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(std::move(picture));
    renderer.setSize(size);
    renderer.setSortingOrder(order);
    return o;
}
} // namespace

// The controller is tied to the cups and ball given here, as its callbacks keep their plain
// pointers. It must not outlive them or serve another table.
std::shared_ptr<const engine::AnimatorController> catShuffle(GameObject* const (&cups)[3], GameObject* ball) {
    const CupMoves moves{{cups[0], cups[1], cups[2]}, ball};
    auto enter = [moves](engine::Animator&, const std::string&) { moves.enter(); };
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true).trigger("restart");
    for (int n = 1; n <= kClips; ++n) {
        const std::string i = std::to_string(n);
        const Turn turn = kTurns[static_cast<size_t>(n - 1)];
        // Lengths grow with the number, so some shuffles take longer than others.
        b.state("first" + i, 0.8f + 0.1f * static_cast<float>(n))
            .onUpdate([moves](engine::Animator& a, const std::string&) { moves.lift(a.normalizedTime()); });
        // Odd numbers run their turn three times and even ones twice, so "second1" swaps left and
        // middle three times and ends as a single swap.
        b.state("second" + i, 1.6f + 0.3f * static_cast<float>(n)).onEnter(enter).onUpdate(
            [moves, turn, n](engine::Animator& a, const std::string&) { moves.move(turn, 2 + n % 2, a.normalizedTime()); });
        b.state("Mix" + i, 2.4f + 0.4f * static_cast<float>(n)).onEnter(enter).onUpdate(
            [moves, turn](engine::Animator& a, const std::string&) { moves.move(turn, 4, a.normalizedTime()); });
        // The states are named "Mix" with a capital, their parameters "mix" without; both
        // spellings have to be kept.
        b.boolParameter("second" + i).boolParameter("mix" + i);
        b.transitionFromAny("first" + i).onTrigger("first" + i);
    }
    // Links every opening to every shuffle: an opening goes on to a "Mix" or a "second", and a
    // "Mix" goes on to a "second". A "second" has no follower, so it is left through a trigger.
    for (int k = 1; k <= kClips; ++k) {
        const std::string from = "first" + std::to_string(k);
        for (int n = 1; n <= kClips; ++n) {
            const std::string i = std::to_string(n);
            b.transition(from, "Mix" + i).atEnd().when("mix" + i, true);
            b.transition(from, "second" + i).atEnd().when("second" + i, true);
            b.transition("Mix" + std::to_string(k), "second" + i).atEnd().when("second" + i, true);
        }
    }
    b.transitionFromAny("idle").onTrigger("restart");
    return b.build();
}

// Must follow pet(), since the listeners copy the video script, and precede the start button,
// which looks up cup1.
void buildCupTable(engine::World& world, cupGameLogic& logic) {
    GameObject& table = world.createObject("CupTable");
    table.transform().setPosition(kTableAt);
    sprite(world, "tableTop", &table.transform(), "Cup/table", {11, 2.2f}, {0, -1.8f, 0}, 0);

    GameObject* cups[3] = {};
    std::vector<onTouchCupListener*> listeners;
    for (int i = 0; i < 3; ++i) {
        // The numbers do not run from left to right: cup1, which holds the ball, starts in the
        // middle, cup2 on the right and cup3 on the left.
        const float x = i == 0 ? 0 : (i == 1 ? kSlot : -kSlot);
        GameObject& cup = sprite(world, "cup" + std::to_string(i + 1), &table.transform(), "Cup/cup", kCupSize,
                                 {x, 0, 0}, 3);
        cup.setTag(std::string(onTouchCupListener::cupTag));
        cup.addComponent<engine::BoxCollider2D>().setSize(kCupSize);
        auto& listener = cup.addComponent<onTouchCupListener>();
        listener.cupNumber = i + 1;
        listener.cupMix = &cup;
        listener.cupGameLogicScript = &logic;
        listener.callVideoAhYa = logic.videoLogicScript;
        cups[i] = &cup;
        listeners.push_back(&listener);
    }
    // The ball sits in the first cup's place, drawn behind the cups.
    GameObject& ball = sprite(world, "ballCat", &cups[0]->transform(), "Cup/catBall", kBallSize, {0, kBallY, 0}, 2);
    // Done in a second pass because the ball needs its parent cup first. All three listeners get
    // the same ball, whichever cup is touched.
    for (onTouchCupListener* listener : listeners)
        listener->disableThisOnTouch = &ball;

    GameObject& cat = world.createObject("CupCat", &table.transform());
    logic.CupCatAnimator = &cat.addComponent<engine::Animator>(catShuffle(cups, &ball));
    logic.cup1 = cups[0];
    logic.cup2 = cups[1];
    logic.cup3 = cups[2];
    logic.cup1Sprite = &ball;

    // The stools belong to the slots, not to the cups, so they stay put during a shuffle. They
    // start hidden, and "out" hides them again when it ends.
    GameObject& stools = world.createObject("stools", &table.transform());
    for (int i = 0; i < 3; ++i)
        sprite(world, "stool" + std::to_string(i + 1), &stools.transform(), "Cup/stool", kStoolSize,
               {xOf(i), -1.6f, 0}, 1);
    stools.addComponent<engine::Animator>(engine::AnimatorController::Builder()
                                              .state("shown", 1, true)
                                              .state("out", 0.3f)
                                              .deactivateAtEnd()
                                              .trigger("in")
                                              .transitionFromAny("out")
                                              .onTrigger("out")
                                              .transitionFromAny("shown")
                                              .onTrigger("in")
                                              .build());
    stools.setActive(false);
    logic.stools = &stools;
}

} // namespace paw::scenes::cup
