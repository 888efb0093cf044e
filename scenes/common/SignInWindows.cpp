/*
 * Builds the sign-in window with two notices laid over it, a waiting window and an account
 * warning; the waiting window can also be built alone over another parent. The builders make the
 * objects, store pointers to them in the components and hide each window before returning. Showing
 * them again is left to the components, while each X just switches its own window off.
 */
#include "scenes/common/SignInWindows.hpp"

#include "scenes/common/Leaderboard.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/screens/SignInGeneral.hpp"
#include "game/cloud/screens/signInWarning.hpp"
#include "game/cloud/screens/somethingWentWrongCall.hpp"

#include <string>

namespace paw::scenes::ui {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Vector2 kWindowSize{760, 420};
// The notices cover the whole sign-in window, so nothing of it shows beside their words.
constexpr Vector2 kNoticeSize = kWindowSize;
constexpr Vector2 kCloseSize{60, 60};
constexpr Vector2 kButtonSize{380, 64};
constexpr const char* kNoticePicture = "windowSettingsNotice";
constexpr float kWindowFade = 0.3f;

// Switches the window off at once and fires no trigger, so a window with a fade does not play its
// out state.
void closes(engine::Button& button, GameObject& window) {
    button.onClick().addListener(window, [&window] { window.setActive(false); });
}

// A framed notice with its text and X, hidden.
struct NoticeNames {
    const char* window;
    const char* text;
    const char* close;
};
GameObject& notice(World& world, NoticeNames names, Transform& parent, engine::Text*& text, int minFontSize) {
    GameObject& n = framed(world, names.window, parent, kNoticeSize, {}, kNoticePicture);
    text = &shrinkToFit(label(world, names.text, n.transform(), {660, 300}, {0, -10}, kInkColor, 52),
                        minFontSize);
    // Half of 760 by 420 less 45 puts the X at (335, 165); being 60 wide, it ends 15 short of the
    // window's edges.
    closes(iconButton(world, names.close, n.transform(), kCloseSize,
                      {kNoticeSize.x / 2 - 45, kNoticeSize.y / 2 - 45}, "btnX"),
           n);
    n.setActive(false);
    return n;
}
} // namespace

somethingWentWrongCall& signInWaitingWindow(World& world, Transform& parent) {
    engine::Text* text = nullptr;
    GameObject& waiting =
        notice(world, {"pleaseWaitLoading_NOFF", "transText", "ClosePleaseWaitBtn"}, parent, text, 48);
    auto& window = waiting.addComponent<somethingWentWrongCall>();
    window.transText = text;
    return window;
}

SignInGeneral& signInWindow(World& world, Transform& canvas) {
    GameObject& holder = world.createUIObject("SignInFind", &canvas);
    GameObject& window =
        framed(world, "SignInWindow_NOFF", holder.transform(), kWindowSize, {}, "windowSignInGeneral");
    withFade(window, kWindowFade, true);
    Transform& in = window.transform();
    auto& signIn = window.addComponent<SignInGeneral>();
    signIn.mainWindowSignIn = &window;
    withPicture(box(world, "signInCloud", in, {110, 110}, {0, 110}), "signInCloud");
    signIn.signedInAsText =
        &shrinkToFit(label(world, "signedInAsText", in, {640, 50}, {0, 20}, kInkColor, 28), 18);
    // The caption starts empty, and signInBtn below gives the component the text to fill. At x
    // -150 with a width of 380 the button ends at 40; the leaderboard button, 300 wide at 200,
    // starts at 50.
    engine::Button& press = pictogramButton(world, "SignInFindSingInBtn", in, kButtonSize, {-150, -90},
                                            kDarkColor, "", "setSignIn", 26);
    // button() names its caption child Label; the two names must stay the same or this lookup
    // finds nothing.
    signIn.signInBtn = press.transform().find("Label")->gameObject().getComponent<engine::Text>();
    press.onClick().addListener(signIn, [&signIn] { signIn.callSignInOnClick(); });
    // The leaderboard window sits on its own root canvas, so closing the sign-in window does not
    // hide it.
    addLeaderboardButton(world, in, {200, -90});
    closes(iconButton(world, "SignInCloseBtn", in, kCloseSize,
                      {kWindowSize.x / 2 - 45, kWindowSize.y / 2 - 45}, "btnX"),
           window);

    engine::Text* warningText = nullptr;
    GameObject& warning = notice(world, {"sameIdWarning_NOFF", "sameIdWarningText", "CloseSameIdWarningBtn"},
                                 in, warningText, 22);
    warning.addComponent<signInWarning>();
    signIn.sameIdWarningWindow = &warning;
    signIn.sameIdWarningText = warningText;
    // Made last, so it lies over everything in the window.
    signIn.pleaseWaitLoading = &signInWaitingWindow(world, in);
    window.setActive(false);
    return signIn;
}

} // namespace paw::scenes::ui
