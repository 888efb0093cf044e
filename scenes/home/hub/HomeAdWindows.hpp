#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
} // namespace paw

namespace paw::engine {
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The home's watch-an-ad windows and their listeners: the listeners on "ADS_Listener" and
// "ADSListenerGlobal" (switched off until an offer asks), the no-ads notice, the snack and crane
// offer, the retry and room colour offer "watchAddChance_NOFF" and the prize-wheel spin offer with
// "timeToSpinItForCoins". After the ad overlay, whose loading window the listeners show.
void buildHomeAdWindows(engine::World& world, MainButtonsLogic& buttons, DogReactsToTalk& talk);

} // namespace paw::scenes::home
