/*
 * Plays the social tutorial, one step per call, with the caller choosing the step number. Steps 2
 * to 6 come from a table and point the hand at a button found by name; the others are handled one
 * by one and place Zaru by the object passed in, or send Zaru away. Without Zaru nothing happens.
 */
#include "game/guide/tutorial/StartTutorial.hpp"

#include "engine/objects/World.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>

namespace paw {

using engine::GameObject;
using Anchor = lerpingGlobal::uiPositions;

namespace {
constexpr float flight = 0.5f;
constexpr float attentionAfter = 1;
constexpr float handOffsetX = 0.55f;
constexpr float handOffsetY = -0.45f;

// The button each pointing step shows, and where Zaru waits beside it.
struct PointedButton {
    int step;
    const char* name;
    float zaruX;
    float zaruY;
};
constexpr PointedButton pointed[] = {
    {2, "AddFriendBtn", -1, 5.5f},        {3, "PreviewBtn", -5.5f, 1},
    {4, "AddFriendSocialBtn", -3.5f, -2}, {5, "SignInFindSingInBtn", -4.5f, 0},
    {6, "AddFriendSocialBtn", -3.5f, -2},
};

// Null means that the step has no button to point at and belongs to the switch in
// startTutorialSocial.
const PointedButton* pointedAt(int step) {
    for (const PointedButton& button : pointed)
        if (button.step == step) return &button;
    return nullptr;
}
} // namespace

void StartTutorial::startTutorialSocial(int step, GameObject* passObject) {
    zaruTalksMain* guide = zaru();
    if (!guide) return;
    if (language.empty()) language = guideTexts::language();
    const auto* texts = guideTexts::extra();
    const std::string text(texts ? texts->zaruSocialTutorialSay(language, step) : std::string_view());

    // Table steps ignore passObject and return before the switch, so a step number added to the
    // table would hide a case with the same number.
    if (const PointedButton* button = pointedAt(step)) {
        if (GameObject* target = world().find(button->name)) {
            objHandHelper(target, 0, handOffsetX, handOffsetY);
            guide->goToThisPositionWithOffsetTutorial(target, button->zaruX, button->zaruY, flight);
        } else {
            // Zaru stays and still speaks; the hand of an earlier step must not point at nothing.
            hideHand();
            // Uses the same timer name as objHandHelper, so a reminder left from the step before
            // is replaced and not doubled.
            cancelInvoke("showHandAttentionToZaru");
            invoke("showHandAttentionToZaru", attentionAfter, [this] { showHandAttentionToZaru(); });
        }
        zaruSay(text, false);
        return;
    }
    switch (step) {
    case 1:
        guide->goToThisUiObjectWithExtraXY(passObject, static_cast<int>(Anchor::Center),
                                           static_cast<int>(Anchor::Left), -4, -1, flight);
        zaruSay(text, false);
        break;
    case 7:
    case 69:
        hideHand();
        guide->goToThisPositionWithOffsetTutorial(passObject, 0, 0, flight);
        zaruSay(text, false);
        break;
    case 8:
    case 9:
        guide->goToThisPositionWithOffsetTutorial(passObject, 6.25f, -1.5f, flight);
        zaruSay(text, false);
        // Step 9 repeats step 8's flight, but only step 8 records that the social tutorial was
        // seen. It is saved at once, so closing the game afterwards does not lose it.
        if (step == 8) {
            device::preferences().setInt(SocialAspectLogic::socialTutorialKey, 1);
            device::preferences().save();
        }
        break;
    case 10:
    case 70:
        guide->zaruGoOutAndDisable();
        break;
    // Unknown steps are ignored: Zaru stays in place and says nothing.
    default:
        break;
    }
}

} // namespace paw
