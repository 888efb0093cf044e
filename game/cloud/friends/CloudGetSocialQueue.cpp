// The social results that wait for a social hub, in arrival order.
#include "game/cloud/CloudGet.hpp"

#include "game/cloud/SocialAspectLogic.hpp"

#include <algorithm>

namespace paw {

// The hub is checked here too, so callers may pass true without knowing whether one exists. A
// queued result keeps its code but not its info.
void CloudGet::raiseSocial(int code, bool deliverable, const std::string& info) {
    if (deliverable && SocialAspectLogic::instance)
        SocialAspectLogic::instance->changeSocialStatus(code, info);
    else
        socialList->push_back(code);
}

// A code already waiting is not added again, whereas raiseSocial may queue duplicates.
void CloudGet::addToSocialList(int code, const std::string& /*info*/) {
    std::vector<int>& list = socialList;
    if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
}

// Takes out the first match: removing 5 from 5, 7, 5 leaves 7, 5.
void CloudGet::removeFromSocialList(int code, const std::string& /*info*/) {
    std::vector<int>& list = socialList;
    if (auto at = std::find(list.begin(), list.end(), code); at != list.end()) list.erase(at);
}

void CloudGet::deleteListSocial() {
    socialList->clear();
}

} // namespace paw
