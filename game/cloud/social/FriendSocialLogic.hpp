#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

class SocialAspectLogic;

// One row of the friend list: the friend's name; a tap picks the friend for the chosen action.
class FriendSocialLogic : public engine::Component {
public:
    std::string friendID;
    engine::Ref<engine::Text> friendText;              // set in the scene
    engine::Ref<SocialAspectLogic> socialAspectLogicS; // set in the scene

    // The name shows as typed: markup in it styles nothing.
    void setFriendID(const std::string& friendIDset, const std::string& friendName);
    void onClickFriend();
};

} // namespace paw
