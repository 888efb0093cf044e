/*
 * Checks the garden's water tools: showing and hiding them, dragging them in the move mode, and
 * finding them again on the next visit. Each tool keeps a saved record of x, y and a shown flag,
 * written when it is toggled or dropped and read when the garden is entered. Dragging has an
 * effect only once the move mode is on. The last test also covers the hand tools, which share the
 * same selection call.
 */
#include "tests/game/garden/GardenFixture.hpp"

#include "engine/objects/Transform.hpp"

namespace paw::test {
namespace {

using Kind = engine::InputEvent::Kind;
using FloatArray = ReturnInfo::FloatArray;

constexpr int kFountain = 602;

struct WaterToolsFixture : GardenFixture {
    void SetUp() override {
        GardenFixture::SetUp();
        harvested();
    }
    engine::GameObject& fountain() { return *garden().sprinkler3; }
    FloatArray record(int tool) { return saveFile().loadFloatArray("sprinkler" + std::to_string(tool)); }
    // Sends a whole press, move and release with no frame in between.
    void drag(engine::Vector2 from, engine::Vector2 to) {
        pointer(Kind::PointerDown, from);
        pointer(Kind::PointerMove, to);
        pointer(Kind::PointerUp, to);
    }
};

TEST_F(WaterToolsFixture, PickingAToolShowsItAndAgainHidesItKeepingItsPlace) {
    const FloatArray placedAt[] = {{0, 0, 0}, {-120, 35, 1}};
    for (const FloatArray& saved : placedAt) {
        saveFile().saveFloatArray("sprinkler602", saved);
        // Leaves the garden and comes back, so that the record just saved is read on entry; the
        // second round starts with the fountain shown at -120, 35.
        switchTo(1);
        switchTo(kGarden);
        const bool shownAtEntry = saved[2] == 1;
        ASSERT_EQ(fountain().activeSelf(), shownAtEntry);
        garden().onExtraItemSelect(kFountain);
        EXPECT_EQ(fountain().activeSelf(), !shownAtEntry);
        // Only the flag flips, 0 to 1 or 1 to 0; the place must survive hiding, so the tool can
        // come back where it stood.
        EXPECT_EQ(record(kFountain), (FloatArray{saved[0], saved[1], shownAtEntry ? 0.0f : 1.0f}));
        garden().onExtraItemSelect(kFountain);
        EXPECT_EQ(fountain().activeSelf(), shownAtEntry);
        EXPECT_EQ(record(kFountain), (FloatArray{saved[0], saved[1], shownAtEntry ? 1.0f : 0.0f}));
    }
}

TEST_F(WaterToolsFixture, AToolMovesOnlyInTheMoveModeAndIsPlacedWhereItWasDropped) {
    switchTo(kGarden);
    garden().onExtraItemSelect(kFountain);
    const engine::Vector3 start = fountain().transform().position();
    const engine::Vector2 grab = screenOf(fountain());
    drag(grab, {grab.x + 200, grab.y - 50});
    expectNear(fountain().transform().position(), start);
    EXPECT_EQ(record(kFountain), (FloatArray{0, 0, 1})) << "nothing saved outside the move mode";

    // The move mode takes both steps here: the tools are enabled for moving and the static flag is
    // set.
    garden().enableAllSprinklersMove();
    GardenLogic::moveSprinkler = true;
    drag(grab, {grab.x + 200, grab.y - 50});
    const engine::Vector3 dropped = fountain().transform().position();
    EXPECT_GT(engine::Vector3::distance(dropped, start), 10);
    EXPECT_EQ(record(kFountain), (FloatArray{dropped.x, dropped.y, 1}));

    garden().onCancelGamesCall();
    switchTo(1);
    // Moves the fountain away from its drop point while out of the garden, so its place after the
    // return can only come from the record.
    fountain().transform().setPosition(start);
    switchTo(kGarden);
    EXPECT_TRUE(fountain().activeSelf());
    EXPECT_NEAR(fountain().transform().position().x, dropped.x, 1e-3f);
    EXPECT_NEAR(fountain().transform().position().y, dropped.y, 1e-3f);
}

TEST_F(WaterToolsFixture, TheCloudMovesByItsPartAndHandToolsHideTheShelf) {
    switchTo(kGarden);
    garden().onExtraItemSelect(603);
    // For this tool the first child is what is dragged and recorded, not the object that holds it.
    engine::Transform& part = *garden().sprinkler4->transform().getChild(0);
    garden().enableAllSprinklersMove();
    GardenLogic::moveSprinkler = true;
    const engine::Vector2 grab = screenOf(part.gameObject());
    drag(grab, {grab.x - 150, grab.y + 40});
    EXPECT_EQ(record(603)[0], part.position().x);
    EXPECT_EQ(record(603)[1], part.position().y);

    for (int hand : {604, 605}) {
        // Shown again for each hand tool, since the first one has already hidden the shelf and the
        // second would prove nothing.
        garden().itemSelectorGeneral->setActive(true);
        garden().onExtraItemSelect(hand);
        game.frame();
        EXPECT_TRUE((hand == 604 ? garden().showel : garden().netcatch)->activeSelf());
        EXPECT_FALSE(garden().itemSelectorGeneral->activeSelf());
    }
    // The shelf is still hidden from the net, and an id that matches no tool must not bring it
    // back.
    garden().onExtraItemSelect(606);
    EXPECT_FALSE(garden().itemSelectorGeneral->activeSelf()) << "any other id does nothing";
}

} // namespace
} // namespace paw::test
