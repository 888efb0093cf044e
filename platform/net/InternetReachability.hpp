/*
 * Names the three answers a network reachability check can give.
 */
#pragma once

namespace paw::platform {

enum class InternetReachability { NotReachable, ViaCarrier, ViaLocalArea };

} // namespace paw::platform
