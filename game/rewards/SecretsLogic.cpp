#include "game/rewards/SecretsLogic.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/PreferenceStore.hpp"

#include <string>

namespace paw {

// TODO(rewards): not built yet
void SecretsLogic::secretsOnCall(std::string_view secretNumber) {
    const std::string key = "secretA" + std::string(secretNumber);
    if (device::preferences().getInt(key, 0) != 0) return;
    device::preferences().setInt(key, 1);
    ReturnInfo::E3saveInt(key, 1);
    ReturnInfo::E3saveInt(keys::secretCount, ReturnInfo::E3getInt(keys::secretCount, 0) + 1);
}

} // namespace paw
