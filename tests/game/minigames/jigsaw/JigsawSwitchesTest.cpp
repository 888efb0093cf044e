/*
 * Checks three small components on objects built by hand: one keeps another object's active state
 * equal to its own, one hides an object whenever it comes on, and one tells by collider tag
 * whether a piece lies under the pointer. The first two get their target while their holder is
 * still off, so the first switching on already finds it set.
 */
#include "tests/game/minigames/jigsaw/JigsawFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "game/minigames/jigsaw/disableOnStart.hpp"
#include "game/minigames/jigsaw/onDisableDisablePuzz.hpp"
#include "game/minigames/jigsaw/zoomBodo.hpp"

#include <vector>

namespace paw::test {
namespace {

TEST_F(JigsawFixture, AMirrorKeepsItsObjectOnExactlyWhileItIsOn) {
    engine::GameObject& other = world().createObject("other");
    engine::GameObject& holder = world().createObject("holder");
    holder.setActive(false);
    holder.addComponent<onDisableDisablePuzz>().objectA = &other;
    for (bool on : {true, false, true}) {
        holder.setActive(on);
        EXPECT_EQ(other.activeSelf(), on);
    }
}

TEST_F(JigsawFixture, ADisablerHidesItsObjectEachTimeItComesOnAndOnlyThen) {
    engine::GameObject& background = world().createObject("background");
    engine::GameObject& holder = world().createObject("holder");
    holder.setActive(false);
    holder.addComponent<disableOnStart>().disableBackground = &background;
    holder.setActive(true);
    EXPECT_FALSE(background.activeSelf());
    // Shown again by hand, so the checks below can tell going off, which changes nothing, from
    // coming on, which hides it.
    background.setActive(true);
    holder.setActive(false);
    EXPECT_TRUE(background.activeSelf()) << "going off leaves it";
    holder.setActive(true);
    EXPECT_FALSE(background.activeSelf());
}

TEST_F(JigsawFixture, APieceIsTouchedOnlyWhereATaggedColliderLiesUnderThePointer) {
    auto& zoom = world().createObject("zoom").addComponent<zoomBodo>();
    auto collider = [this](const char* name, engine::Vector2 at, const char* tag) {
        engine::GameObject& o = world().createObject(name);
        o.transform().setPosition({at.x, at.y, 0});
        o.setTag(tag);
        o.addComponent<engine::BoxCollider2D>().setSize({2, 2});
    };
    collider("piece", {0, 0}, "puzzle");
    collider("board", {6, 0}, "Untagged");
    struct Case {
        engine::Vector2 at;
        bool touched;
    };
    // The boxes reach 1 from their centres, so (0.5, -0.5) is inside the tagged one. (6, 0) hits a
    // collider with another tag, and (-6, 0) hits none.
    const std::vector<Case> cases{{{0.5f, -0.5f}, true}, {{6, 0}, false}, {{-6, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        moveTo(c.at);
        EXPECT_EQ(zoom.puzzleTouched(), c.touched);
    }
}

} // namespace
} // namespace paw::test
