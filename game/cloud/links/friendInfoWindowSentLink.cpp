/*
 * Fills the notice window for three outcomes. Each public setter passes its Notice to show, which
 * fetches the matching row of one table and applies its text, picture, tint and panel flag. A part
 * that is not set in the scene is skipped and the others are still filled.
 */
#include "game/cloud/links/friendInfoWindowSentLink.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

namespace {
constexpr std::size_t kExtraPanel = 2;

struct NoticeLook {
    // A pointer to a member function: the row fixes which text is used, and show supplies the
    // language when the notice appears.
    std::string_view (CloudSocialTextsExtra::*text)(std::string_view) const;
    const char* picture;
    // On a scale where 1 is full: white shows the picture as drawn.
    engine::Color tint;
    bool extraPanel;
};

// The enumerator is the index, with no range check, so the rows must keep the order of Notice:
// WalkInviteSent is 1 and takes the second row. A new notice needs its row at the same place.
const NoticeLook& lookOf(friendInfoWindowSentLink::Notice notice) {
    static const NoticeLook looks[] = {
        {&CloudSocialTextsExtra::friendInfoWindowSentLinksetExtraInfo, "talkon", engine::Color::white(), false},
        {&CloudSocialTextsExtra::walkInviteSentLinksetExtraInfo, "icon_friends", {0.5058824f, 0.5176471f, 1, 1}, true},
        {&CloudSocialTextsExtra::somethingWentWrongTryAgain, "poopb", engine::Color::white(), false},
    };
    return looks[static_cast<std::size_t>(notice)];
}
} // namespace

void friendInfoWindowSentLink::setExtraInfo() {
    show(Notice::LinkSent);
}

void friendInfoWindowSentLink::setExtraInfoWalkInviteSent() {
    show(Notice::WalkInviteSent);
}

void friendInfoWindowSentLink::setSomethingWentWrong() {
    show(Notice::WentWrong);
}

void friendInfoWindowSentLink::show(Notice notice) {
    const NoticeLook& look = lookOf(notice);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (mainInfoText && hub && hub->languageClassExtra) {
        const CloudSocialTextsExtra& texts = *hub->languageClassExtra;
        mainInfoText->setText(std::string((texts.*look.text)(hub->returnLanguage())));
    }
    if (imgInfo) {
        imgInfo->setSprite(look.picture);
        imgInfo->setColor(look.tint);
    }
    // Written for every notice, so a panel opened by a walk invitation closes again at the next
    // one.
    if (gameObject().childCount() > kExtraPanel) gameObject().child(kExtraPanel).setActive(look.extraPanel);
}

} // namespace paw
