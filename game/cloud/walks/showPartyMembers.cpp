/*
 * Keeps the party list in step with CloudGet::partyMembers. At the start it lists whoever is
 * already there, without notices; later calls to addNewPartyMember add the newcomers and announce
 * each through the hub. Both paths meet in addRows, which uses addedMembers to tell who has been
 * handled.
 */
#include "game/cloud/walks/showPartyMembers.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/gifts/PlaceCopy.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/vehicle/RealWalkLogic.hpp"

#include <algorithm>

namespace paw {

namespace {
// The rows there at the start are drawn at this scale, those of members joining later at 1.
constexpr float kFirstRowsScale = 6;
} // namespace

// With nobody in the party yet, realWalkLogicS is not told of one; that is left to
// addNewPartyMember.
void showPartyMembers::start() {
    if (CloudGet::partyMembers->empty()) return;
    if (realWalkLogicS) realWalkLogicS->setPartyActive();
    addRows(kFirstRowsScale, false);
}

void showPartyMembers::addNewPartyMember() {
    if (realWalkLogicS) realWalkLogicS->setPartyActive();
    addRows(1, true);
}

void showPartyMembers::addRows(float scale, bool notice) {
    const std::vector<std::string> members = CloudGet::partyMembers;
    for (const std::string& id : members) {
        if (std::find(addedMembers.begin(), addedMembers.end(), id) != addedMembers.end()) continue;
        // Recorded before the template and parent are tested, so each id is handled once. With A
        // recorded and members A, B, B, only one row is added, for B.
        addedMembers.push_back(id);
        const std::string name = socialAspectLogicS ? socialAspectLogicS->getFriendNameFromID(id) : std::string();
        if (notice && socialAspectLogicS) socialAspectLogicS->showNewPlayerHasBeenAddedRealWalk(name);
        // Placed after the notice, so a joining member is announced even where no row can be made.
        if (!partyMemberTemplate || !parentMember) continue;
        engine::GameObject& row = placeCopy(world(), partyMemberTemplate, parentMember->transform());
        row.transform().setLocalScale({scale, scale, 1});
        if (auto* info = row.getComponent<giftInfoLogic>()) info->setPlayerNameForWalkParty(name);
    }
}

void showPartyMembers::removePartyMembers() {
    if (!parentMember) return;
    for (engine::Transform* row : parentMember->transform().children())
        world().destroy(row->gameObject());
}

} // namespace paw
