#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// The notice after a link or an invitation went out, or when something failed: a text, a picture
// and, under the same object, a third child with more for the walk invitation.
class friendInfoWindowSentLink : public engine::Component {
public:
    engine::Ref<engine::Text> mainInfoText; // set in the scene
    engine::Ref<engine::Image> imgInfo;     // set in the scene

    void setExtraInfo();
    void setExtraInfoWalkInviteSent();
    void setSomethingWentWrong();

    enum class Notice { LinkSent, WalkInviteSent, WentWrong };

private:
    void show(Notice notice);
};

} // namespace paw
