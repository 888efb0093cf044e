#pragma once

namespace paw {
class EventInfoLogic;
class MainButtonsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// "NotificationChannel" beside the reward window under "Random Events", and the daily routine
// window "Schedule_NOFF" with its three selectors, opened from the hub's "disciplineBtn".
void buildHomeSchedule(engine::World& world, engine::Transform& windows, MainButtonsLogic& buttons,
                       EventInfoLogic* rewards);

} // namespace paw::scenes::home
