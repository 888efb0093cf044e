/*
 * Tests the social page components on objects built by hand, away from the home scene. It covers
 * the breed link, the toggle that slides the pages in and out, and the texts of the free-items
 * window. The toggle and the window both depend on being hidden and shown again: the toggle starts
 * its cycle over, and the window reads its message afresh.
 */
#include "tests/game/cloud/progress/ProgressFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/pages/LetsgetSocialLogic.hpp"
#include "game/cloud/pages/clickLogicHideInsty.hpp"
#include "game/cloud/pages/instagramLinkPet.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "scenes/common/UiParts.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

using SocialPages = ProgressFixture;

TEST_F(SocialPages, EachBreedOpensItsPageAndAnyOtherIdTheFirstBreeds) {
    auto& link = world().createObject("instaBtn").addComponent<instagramLinkPet>();
    // The empty id stands for any unknown breed and falls back to the first page, so the three
    // calls open first, second, first.
    for (const char* breed : {"bordercolli", "shibainu", ""}) {
        ReturnInfo::getBreed = std::string(breed);
        link.openLinkOnCLick();
    }
    const std::string first(webLinks::firstBreedPage), second(webLinks::secondBreedPage);
    EXPECT_EQ(game.deviceInfo().openedLinks(), (std::vector<std::string>{first, second, first}));
}

// Wires a toggle to an animator and four images under one group, the parts its click handler
// changes. Each test gets a new toggle that has not been tapped yet.
struct Toggle : ProgressFixture {
    clickLogicHideInsty* toggle = nullptr;

    void SetUp() override {
        ProgressFixture::SetUp();
        engine::GameObject& group = world().createObject("socialPagesGroup");
        toggle = &group.addComponent<clickLogicHideInsty>();
        toggle->animatorIs = &scenes::ui::withFade(group, 1, false);
        toggle->closeBtn = &world().createObject("closeBtn", &group.transform()).addComponent<engine::Image>();
        toggle->catoA = &world().createObject("catoA", &group.transform()).addComponent<engine::Image>();
        toggle->catoB = &world().createObject("catoB", &group.transform()).addComponent<engine::Image>();
        toggle->instagramNOFF = &world().createObject("insta", &group.transform()).addComponent<engine::Image>();
    }
    // The group's animation after the tap.
    std::string tap() {
        toggle->callOnClick();
        // The animator needs a frame to act on the click before its state is read.
        game.frame();
        return toggle->animatorIs->currentStateName();
    }
    // True only when all three page images take touches; closeBtn is not counted, as its sprite is
    // checked instead.
    bool touchable() {
        return toggle->catoA->raycastTarget() && toggle->catoB->raycastTarget() &&
               toggle->instagramNOFF->raycastTarget();
    }
};

TEST_F(Toggle, ThreeTapsGoOutInAndOutAgain) {
    struct Step {
        const char* trigger;
        const char* sprite;
        bool touchable;
    };
    // Each sprite shows what the next tap offers: after "out" the button is a star, and after "in"
    // it is a close button again. The third step shows that the cycle repeats.
    const Step steps[] = {{"out", "icon_star", false}, {"in", "closebtn", true}, {"out", "icon_star", false}};
    for (const Step& step : steps) {
        EXPECT_EQ(tap(), step.trigger);
        EXPECT_EQ(toggle->closeBtn->sprite(), step.sprite);
        EXPECT_EQ(touchable(), step.touchable);
    }
}

TEST_F(Toggle, ShowingItAgainMakesTheNextTapAFirstOne) {
    ASSERT_EQ(tap(), "out");
    // Without this hide and show the second tap would play "in", as in the test above.
    toggle->gameObject().setActive(false);
    toggle->gameObject().setActive(true);
    EXPECT_EQ(tap(), "out") << "handled as a first tap";
    EXPECT_EQ(toggle->closeBtn->sprite(), "icon_star");
}

TEST_F(SocialPages, TheFreeItemsWindowShowsTheStoredMessageOrTheFixedText) {
    engine::GameObject& window = world().createObject("LetsGetSocial");
    // Kept inactive while the labels are wired, because the window fills them in when it is
    // activated.
    window.setActive(false);
    auto& logic = window.addComponent<LetsgetSocialLogic>();
    logic.TitleText = &world().createObject("TitleText", &window.transform()).addComponent<engine::Text>();
    logic.contentText = &world().createObject("contentText", &window.transform()).addComponent<engine::Text>();
    logic.buttonMoreInfoText =
        &world().createObject("buttonMoreInfoText", &window.transform()).addComponent<engine::Text>();
    window.setActive(true);
    EXPECT_EQ(logic.TitleText->text(), "Win free items!");
    EXPECT_EQ(logic.buttonMoreInfoText->text(), "Click the button for more info :)");
    EXPECT_EQ(logic.contentText->text(), "POO POO HAS BEEN MADE :(");

    save().saveString(LetsgetSocialLogic::messageKey, "Share your pet's photo!");
    // The new message is picked up on the next activation, so the window has to be hidden and
    // shown after the save.
    window.setActive(false);
    window.setActive(true);
    EXPECT_EQ(logic.contentText->text(), "Share your pet's photo!");
}

} // namespace
} // namespace paw::test
