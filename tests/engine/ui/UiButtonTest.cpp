/*
 * Tests which presses become clicks on a button, and which components hear about them. Pointer
 * events are queued on the world's input and handled when it ticks; a counter records the button's
 * listener, and a log on the same object records the raw pointer hooks. Comparing the two
 * separates a press that missed the object from one that reached it without being accepted as a
 * click.
 */
#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <functional>

using namespace paw::engine;
using paw::engine::test::Calls;
using paw::engine::test::PointerLog;

namespace {

// The button covers x 100 to 300 and y 100 to 180, so (150, 140) is on it and (700, 500) is off
// it. The scene is no gtest fixture itself, which lets a test build a fresh one for each row of a
// table.
struct ButtonScene : paw::engine::test::UiScene {
    GameObject& buttonObject = element("Play", {100, 100, 200, 80});
    Button& button = buttonObject.addComponent<Button>();
    Calls calls;
    int clicks = 0;

    ButtonScene() {
        buttonObject.addComponent<PointerLog>(calls);
        button.onClick().addListener(button, [this] { ++clicks; });
    }
};

struct UiButton : ::testing::Test, ButtonScene {};

TEST_F(UiButton, ClickReachesTheListenerOnceAlsoThroughItsLabel) {
    tap(buttonObject);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(calls, (Calls{"down", "up", "click"}));

    GameObject& label = element("Label", {120, 110, 50, 20}, &buttonObject);
    label.addComponent<Text>().setText("Play");
    label.getComponent<Image>()->setEnabled(false); // the text alone is the target now
    // Lands at (145, 120), over both the label and the button. The label has no click handler of
    // its own, so the click goes up to its parent.
    tap(label);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiButton, PressAndReleaseMustBothLandOnTheButton) {
    press({150, 140});
    EXPECT_TRUE(button.isPressed());
    move({700, 500});
    release({700, 500});
    EXPECT_FALSE(button.isPressed());
    // The release is reported to the object that took the press even though the pointer has left
    // it, but no click follows.
    EXPECT_EQ(calls, (Calls{"down", "up"}));

    press({700, 500});
    release({150, 140});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(calls, (Calls{"down", "up"})) << "a release without a press on the button is not its";
}

TEST_F(UiButton, CancelledPressEndsWithoutClick) {
    press({150, 140});
    push(InputEvent::Kind::PointerCancel, {150, 140});
    // A cancel takes the place of the release: the log gets no "up" and the button lets go of its
    // pressed state.
    EXPECT_EQ(calls, (Calls{"down", "cancel"}));
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(clicks, 0);
}

// One way to put a button out of action, applied to a fresh scene before the pointer events are
// queued.
struct Blocked {
    const char* name;
    std::function<void(ButtonScene&)> apply;
    bool hookCalls; // the other components still see the press
};

TEST(UiButtonBlocked, ButtonThatCannotBeClickedCallsNothing) {
    const Blocked cases[] = {
        {"not interactable", [](ButtonScene& f) { f.button.setInteractable(false); }, true},
        {"button disabled", [](ButtonScene& f) { f.button.setEnabled(false); }, true},
        {"object inactive", [](ButtonScene& f) { f.buttonObject.setActive(false); }, false},
        {"canvas inactive", [](ButtonScene& f) { f.canvasObject.setActive(false); }, false},
        {"canvas disabled", [](ButtonScene& f) { f.canvas.setEnabled(false); }, false},
        {"image not a target",
         [](ButtonScene& f) { f.buttonObject.getComponent<Image>()->setRaycastTarget(false); }, false},
        {"destroyed this frame", [](ButtonScene& f) { f.world.destroy(f.buttonObject); }, false},
        {"parent destroyed this frame", [](ButtonScene& f) { f.world.destroy(f.canvasObject); }, false},
    };
    for (const Blocked& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene f;
        c.apply(f);
        // Queued before the frame, so a destroyed button is still in the hierarchy when they arrive.
        f.world.input().push({InputEvent::Kind::PointerDown, 0, {150, 140}, {}, true});
        // Both events go into a single tick. The push helper would tick between them, and the
        // destroyed objects would no longer be there for the release.
        f.world.input().push({InputEvent::Kind::PointerUp, 0, {150, 140}, {}, true});
        f.world.tick(ButtonScene::frame);
        EXPECT_EQ(f.clicks, 0);
        // An empty log means the press never reached the object; a filled one means that just the
        // button turned it down.
        EXPECT_EQ(!f.calls.empty(), c.hookCalls);
    }
}

TEST_F(UiButton, MidPressLossOfInteractableStopsTheClick) {
    press({150, 140});
    // Being interactable when pressed is not enough: the button must still be so at the release.
    button.setInteractable(false);
    release({150, 140});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButton, TopmostElementTakesThePress) {
    GameObject& other = element("Other", {150, 120, 200, 80});
    int otherClicks = 0;
    other.addComponent<Button>().onClick().addListener(other, [&] { ++otherClicks; });
    // Play spans x 100 to 300 and y 100 to 180, Other x 150 to 350 and y 120 to 200, so this point
    // is on both.
    const Vector2 overlap{200, 150};

    tap(overlap);
    EXPECT_EQ(otherClicks, 1) << "the later sibling is drawn on top";

    buttonObject.transform().setAsLastSibling();
    tap(overlap);
    EXPECT_EQ(clicks, 1);

    // What is hidden or not a target does not shield what lies below.
    GameObject& hidden = element("HiddenPanel", {0, 0, 1280, 720});
    hidden.setActive(false);
    element("Glass", {0, 0, 1280, 720}).getComponent<Image>()->setRaycastTarget(false);
    tap(overlap);
    EXPECT_EQ(clicks, 2);

    // A canvas later in the hierarchy is still below one with a higher sorting order.
    GameObject& popupCanvas = world.createUIObject("PopupCanvas");
    Canvas& popup = popupCanvas.addComponent<Canvas>();
    popup.setSortingOrder(-1);
    GameObject& popupButton = world.createUIObject("Popup", &popupCanvas.transform());
    popupButton.addComponent<Image>();
    int popupClicks = 0;
    popupButton.addComponent<Button>().onClick().addListener(popupButton, [&] { ++popupClicks; });
    // Larger than the 1280x720 screen, so the point is on the popup as well and the sorting order
    // alone decides who gets the tap.
    popupButton.rectTransform()->setSizeDelta({2000, 2000});
    tap(overlap);
    EXPECT_EQ(clicks, 3);
    popup.setSortingOrder(1);
    tap(overlap);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiButton, ListenerBoundToAnOwnerGoesWithIt) {
    GameObject& ownerObject = world.createObject("Owner");
    Calls ownerCalls;
    // Serves here merely as a component whose lifetime the listener is tied to; its log is not
    // checked.
    Component& owner = ownerObject.addComponent<PointerLog>(ownerCalls);
    int ownedCalls = 0;
    button.onClick().addListener(owner, [&] { ++ownedCalls; });
    tap(buttonObject);
    world.destroy(ownerObject);
    // Destruction takes effect with the frame, so the tick comes before the second tap. After it
    // the owned listener stays at 1, while the button's own listener goes on to 2.
    world.tick(frame);
    tap(buttonObject);
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(clicks, 2);

    // Drops the scene's own listener too, so the count stays at 2.
    button.onClick().removeAllListeners();
    tap(buttonObject);
    EXPECT_EQ(clicks, 2);
}

} // namespace
