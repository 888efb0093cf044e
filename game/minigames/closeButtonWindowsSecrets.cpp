/*
 * Enabling blocks the nodes; nothing here unblocks them on disable, so the close click must call
 * callOnClickCloseEnableNodes.
 */
#include "game/minigames/closeButtonWindowsSecrets.hpp"

#include "game/rewards/secrets/nodeClickySet.hpp"

namespace paw {

void closeButtonWindowsSecrets::onEnable() {
    if (clickyScript) clickyScript->setNodesNOTclickable();
}

void closeButtonWindowsSecrets::callOnClickCloseEnableNodes() {
    if (clickyScript) clickyScript->setNodesClickable();
}

} // namespace paw
