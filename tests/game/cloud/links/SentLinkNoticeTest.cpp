/*
 * Calls each of the notice window's three messages and checks the text, picture, tint and extra
 * panel that result. The test builds the window by hand with three children, wires the text and
 * image into the component, and leaves the third child as the panel. The method under test comes
 * in as a parameter, so one body serves all the cases.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/links/friendInfoWindowSentLink.hpp"

#include <functional>
#include <string>

namespace paw::test {
namespace {

struct NoticeCase {
    const char* name;
    // Holds a pointer to a member function, which std::function calls on the notice passed to it.
    std::function<void(friendInfoWindowSentLink&)> call;
    std::string text;
    std::string picture;
    engine::Color tint;
    bool extraPanel;
};

struct SentLinkNotice : StartupFixture, ::testing::WithParamInterface<NoticeCase> {};

TEST_P(SentLinkNotice, TextPictureTintAndPanel) {
    boot();
    game.frame();
    engine::GameObject& window = world().createObject("extraInfoAfterSentLinkFriend_NOFF");
    world().dontDestroyOnLoad(window);
    auto& notice = window.addComponent<friendInfoWindowSentLink>();
    engine::GameObject* parts[3];
    // The order of the children matters: the panel is never assigned to a field of the notice, and
    // the test expects the third child to play that part.
    for (int i = 0; i < 3; ++i) {
        parts[i] = &world().createObject("part" + std::to_string(i));
        parts[i]->transform().setParent(&window.transform());
    }
    notice.mainInfoText = &parts[0]->addComponent<engine::Text>();
    notice.imgInfo = &parts[1]->addComponent<engine::Image>();
    // Set to the opposite of the expected state, so the check passes only if the call switches the
    // panel.
    parts[2]->setActive(!GetParam().extraPanel);

    GetParam().call(notice);
    EXPECT_EQ(notice.mainInfoText->text(), GetParam().text);
    EXPECT_EQ(notice.imgInfo->sprite(), GetParam().picture);
    EXPECT_EQ(notice.imgInfo->color(), GetParam().tint);
    EXPECT_EQ(parts[2]->activeSelf(), GetParam().extraPanel);
}

// The walk invite is the one case that shows the panel and tints its picture; the other two expect
// white and a hidden panel.
INSTANTIATE_TEST_SUITE_P(
    Notices, SentLinkNotice,
    ::testing::Values(
        NoticeCase{"LinkSent", &friendInfoWindowSentLink::setExtraInfo,
                   "Now your friend has to click the link and accept your invite :)", "talkon",
                   engine::Color::white(), false},
        NoticeCase{"WalkInvite", &friendInfoWindowSentLink::setExtraInfoWalkInviteSent,
                   "Bravo! Now your friend has to click on the social icon and accept the invite!", "icon_friends",
                   {0.5058824f, 0.5176471f, 1, 1}, true},
        NoticeCase{"WentWrong", &friendInfoWindowSentLink::setSomethingWentWrong,
                   "Something went wrong! Please try again!", "poopb", engine::Color::white(), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
