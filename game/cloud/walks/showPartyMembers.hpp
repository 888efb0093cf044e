#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <string>
#include <vector>

namespace paw {

class RealWalkLogic;
class SocialAspectLogic;

// The walk's party list: one row per member of the walk party.
class showPartyMembers : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<RealWalkLogic> realWalkLogicS;
    engine::Ref<SocialAspectLogic> socialAspectLogicS;
    engine::Prefab partyMemberTemplate;
    engine::Ref<engine::GameObject> parentMember;

    // The members listed in this walk; kept when the party ends, so they are not listed again.
    std::vector<std::string> addedMembers;

    void start() override;
    // Members who joined during the walk, each with the joined notice.
    void addNewPartyMember();
    void removePartyMembers();

private:
    // Rows for the members not listed yet, at `scale`.
    void addRows(float scale, bool notice);
};

} // namespace paw
